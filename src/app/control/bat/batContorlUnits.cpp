// Building the units.

#include "app/common/cfgMsg.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/RaiderPath.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batTbMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "cfg/enemy_D.h"
#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

// Handed to each raider and the leader alike as attckNum; the two differ only in the figures that
// depend on isBoss and in the interval below.
constexpr Int kEnemyTargets = 2;
constexpr double kRaiderInterval = 3;
constexpr double kLeaderInterval = 0.5;

// Rows of `enemyName_D` and `enemy_D`.
constexpr Int kRaiderLooks = 31;
// Both ends can be drawn as a leader's name. The row is never 0, which initEnemyBossBaseMsg relies
// on to tell a stored leader from none.
constexpr Int kFirstLeaderName = 1001;
constexpr Int kLastLeaderName = 1073;
constexpr Int kProfessions = 26;

// Reads the current floor through the formulas, so the result is a snapshot that does not follow a
// later change of floor. One rating fills both BJ and sb. The fields on who the leader is stay 0
// here.
EnemyBaseMsg enemyBase(const batMath& math, bool isBoss) {
    return {.Dps = math.mathFbBatEnemyDps(isBoss),
            .Def = math.mathFbBatEnemyDef(isBoss),
            .MaxHp = math.mathFbBatEnemyHp(isBoss),
            .BJ = math.mathFbBatEnemyBJ(isBoss),
            .JZ = math.mathFbBatEnemyJZ(isBoss),
            .sb = math.mathFbBatEnemyBJ(isBoss),
            .attckNum = kEnemyTargets,
            .speed = isBoss ? kLeaderInterval : kRaiderInterval};
}

// Gives physical and magical attack the same value, and likewise both defences. The refill comes
// last, once the new maxHp stands.
void becomeEnemy(batUnitInfo& enemy, const EnemyBaseMsg& base) {
    enemy.maxHp = base.MaxHp;
    enemy.dpsWl = enemy.dpsMf = base.Dps;
    enemy.defWL = enemy.defMf = base.Def;
    enemy.bj = base.BJ;
    enemy.jz = base.JZ;
    enemy.sb = base.sb;
    enemy.attckNum = base.attckNum;
    enemy.speed = base.speed;
    enemy.refill();
}

}  // namespace

void batContorl::reloadMyRoleMsg(bool noRedraw) {
    batUnitInfo& role = app.g_batTbMsg->getFbRoleMsg();
    role.becomeRole(ownSide(app));
    // The conversion overwrites its own input, so it belongs once after each becomeRole; repeated
    // alone it would convert an interval already converted.
    role.speed = app.g_batMath->mathSpeed(role.speed);
    if (noRedraw) return;
    app.battleView->setFbMsgPanleMyRole();
    app.battleView->showAlive(role.index);
    app.battleView->setItemBuf(role.index);
}

// Null for an id outside the battle slots and for a slot without a pet, which is then recalled.
// With noRedraw only the panel is left out, whereas reloadMyRoleMsg skips its whole redraw.
batUnitInfo* batContorl::reloadPetMsg(Int slot, bool noRedraw) {
    if (!batUnitIndex::isPet(slot)) return nullptr;
    const petInfo* record = findIn(app.player->pets, app.player->battleSlot(slot));
    if (!record) {
        recallPet(slot);
        return nullptr;
    }

    batUnitInfo& pet = app.g_batTbMsg->setFbPetMsg(slot);
    // The record may still hold the slot's former pet, so its cooldowns go back under the old id
    // before becomePet takes over. For a pet that is merely reloaded, handing in before borrowing
    // again keeps its running cooldowns.
    app.g_petMsg->returnCooldowns(pet.pet.id, pet.coolTimeSkill);
    pet.coolTimeSkill = app.g_petMsg->lendCooldowns(record->id);
    pet.becomePet(ownSide(app), *record);
    pet.speed = app.g_batMath->mathSpeed(pet.speed, formulas::Fighter::pet);
    if (!noRedraw) app.battleView->setFbMsgPanleCW(slot);
    app.battleView->showAlive(slot);
    app.battleView->setItemBuf(slot);
    return &pet;
}

void batContorl::reloadPet(bool noRedraw) {
    for (Int slot = 1; slot <= kBattleSlots; ++slot) reloadPetMsg(slot, noRedraw);
}

void batContorl::recallPet(Int slot) {
    if (!batUnitIndex::isPet(slot)) return;
    if (const batUnitInfo* pet = app.g_batTbMsg->getFbPetMsg(slot)) {
        // Must precede the removal below, which destroys the record and the cooldowns in it.
        app.g_petMsg->returnCooldowns(pet->pet.id, pet->coolTimeSkill);
    }
    app.g_batTbMsg->delFbPetMsg(slot);
    app.battleView->setFbMsgPanleCW(slot);
}

// Raiders copy this record when they are built, so after a change of floor it has to be filled
// again before initEnemyMsg runs.
void batContorl::initEnemyBaseMsg() {
    app.g_batTbMsg->getFbEnemyBaseMsg() = enemyBase(*app.g_batMath, false);
}

/// The device remembers who leads a floor, so that neither a loss nor a new login brings an easier leader.
void batContorl::initEnemyBossBaseMsg() {
    // Each dungeon has its own set of entries: in dungeon 3 the floor is kept under "curMapLev3".
    const auto key = [dungeon = app.player->dungeon()](std::string_view name) { return concat(name, dungeon); };
    storage::KeyValueStore& store = app.store;
    const Int floor = app.player->floor();
    // A leader stored for another floor does not count. On floor 1 the default of 1 passes the
    // floor test even with nothing stored, so the name's row must decide.
    const bool known = store.getInteger(key("curMapLev"), 1) == floor && store.getInteger(key("BOSSNameID")) != 0;

    EnemyBaseMsg& base = app.g_batTbMsg->getFbEnemyBossBaseMsg() = enemyBase(*app.g_batMath, true);
    base.BOSSNameID =
        known ? store.getInteger(key("BOSSNameID")) : app.rulesRandom.between(kFirstLeaderName, kLastLeaderName);
    base.BOSSZhiye = known ? store.getInteger(key("BOSSZhiye")) : app.rulesRandom.between(1, kProfessions);
    // Looked up from the profession each time, for a remembered leader too; the stored BOSSSkill
    // is not read back here.
    base.BOSSSkill = app.g_cfgMsg->rowOrBlank<cfg::enemy_D>(base.BOSSZhiye).zdSkill;
    if (known) return;

    store.setInteger(key("BOSSNameID"), base.BOSSNameID);
    store.setInteger(key("BOSSZhiye"), base.BOSSZhiye);
    store.setInteger(key("BOSSSkill"), base.BOSSSkill);
    store.setInteger(key("curMapLev"), floor);
}

// The id may belong to a record of an earlier wave, so its talk state is reset along with the
// figures. The base record must be filled beforehand.
void batContorl::initEnemyMsg(Int id, RaiderPath::Point spawn) {
    batUnitInfo& raider = app.g_batTbMsg->setFbEnemyMsg(id);
    becomeEnemy(raider, app.g_batTbMsg->getFbEnemyBaseMsg());
    raider.talkStatu = 0;
    // New looks come in with the floors: floor 5 draws from rows 1 to 5, floor 31 and above from
    // all 31. The cosmetic generator keeps this draw out of the sequence that decides the rules.
    raider.EnemyName = app.cosmeticRandom.between(1, std::min(app.player->floor(), kRaiderLooks));
    RaiderPath::begin(raider, spawn, app.rulesRandom);
    app.battleView->createEnemyBaseItem(raider);
}

void batContorl::initEnemyBossMsg() {
    batUnitInfo& leader = app.g_batTbMsg->setFbEnemyMsg(batUnitIndex::leader);
    becomeEnemy(leader, app.g_batTbMsg->getFbEnemyBossBaseMsg());
    // The leader walks no path, so it is put in place at once. This also overrides the removed
    // status that cleanFbEnemyMsg leaves on a reused record.
    leader.status = ROLESTATUSS::inPlace;
    app.battleView->setFbMsgPanleEnemy100();
}

}  // namespace lair
