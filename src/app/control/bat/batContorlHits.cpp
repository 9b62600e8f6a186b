// Hits, healing, deaths and the choice of targets.

#include "app/control/bat/BattleView.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batPetSkillContorl.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "public/define/Palette.h"

namespace lair {

namespace {

bool isNegative(const BigNum& amount) {
    return !MaxBigInt(amount, 0);
}

/// A shot may arrive after its target has died or left the field.
bool canBeHurt(const batUnitInfo* unit) {
    // The null test has to come first. Hit points are tested besides the status because
    // `FuhuoContorl` can set a unit alive without giving it any.
    return unit && unit->alive() && !isNegative(unit->hp);
}

}  // namespace

void batContorl::ptAttckContorl(Int attackerId, Int targetId, const std::optional<BigNum>& skillAmount) {
    const batUnitInfo* attacker = app.g_batTbMsg->getBatInfo(attackerId);
    const batUnitInfo* target = app.g_batTbMsg->getBatInfo(targetId);
    if (!attacker || !canBeHurt(target)) return;
    // A dodge ends the attack here, so it brings the attacker no hit points or mana either.
    if (app.g_batMath->mathDuoshan(attacker->jz, target->sb, targetId)) {
        return statusContorl(targetId, batStatusTypes::sb);
    }

    const bool crit = app.g_batMath->mathBaoji(attacker->bj, target->bj);
    // A skill's amount goes through `mathHurtMF`, a normal attack's `dpsWl` through `mathHurtWl`;
    // a critical hit then raises either result in the same way.
    BigNum damage = skillAmount ? batMath::mathHurtMF(*attacker, *target, *skillAmount)
                                : batMath::mathHurtWl(*attacker, *target, attacker->dpsWl);
    if (crit) {
        statusContorl(attackerId, batStatusTypes::Bj);
        damage = combat::mathHurtBaoji(*attacker, damage);
    }
    hurtContorl(targetId, damage, crit);

    // `attacker` is read again after the hit, so nothing that a death sets off may remove its
    // record. An attacker that died while its shot was under way is not healed, since
    // `zhiliaoContorl` ignores the dead.
    if (attacker->xiHp > 0) zhiliaoContorl(attackerId, attacker->xiHp);
    // Mana goes to the role, whoever attacked.
    if (attacker->xiMp > 0) addMpContorl(batUnitIndex::role, attacker->xiMp, true);
}

void batContorl::hurtContorl(Int id, const BigNum& damage, bool crit) {
    batUnitInfo* unit = app.g_batTbMsg->getBatInfo(id);
    if (!canBeHurt(unit) || isNegative(damage)) return;

    // Rounded once, so that the hit points lost, the number on show and the damage count agree.
    const BigNum dealt = floorBigInt(damage);
    unit->hp = subBigInt(unit->hp, dealt);
    if (isNegative(unit->hp)) deadContorl(*unit);
    app.battleView->createHurtPiaozi(id, dealt, crit ? FloatingNumber::crit : FloatingNumber::damage);
    // The whole hit counts, not just what the raider had left: 100 damage to one with 30 hit
    // points adds 100.
    if (batUnitIndex::isRaider(id)) app.g_batMath->addDpsCount(dealt);
}

void batContorl::zhiliaoContorl(Int id, const BigNum& amount) {
    batUnitInfo* unit = app.g_batTbMsg->getBatInfo(id);
    if (!unit || !unit->alive() || isNegative(amount)) return;

    unit->hp = addBigInt(unit->hp, amount);
    // Healing 30 at 90 of 100 leaves 100, while the number shown is still 30.
    if (MaxBigInt(unit->hp, unit->maxHp)) unit->hp = unit->maxHp;
    app.battleView->createHurtPiaozi(id, amount, FloatingNumber::heal);
}

void batContorl::addMpContorl(Int id, double amount, bool noNumber) {
    batUnitInfo* unit = app.g_batTbMsg->getBatInfo(id);
    // A unit above its maximum is left as it is instead of being cut down to it; one exactly at
    // the maximum passes and stays there.
    if (!unit || !unit->alive() || unit->mp > unit->maxMp) return;

    unit->mp = std::min(unit->mp + amount, unit->maxMp);
    app.battleView->setWndMp(id);
    if (!noNumber) app.battleView->createHurtPiaozi(id, amount, FloatingNumber::mana);
}

void batContorl::deadContorl(batUnitInfo& unit) {
    const Int id = unit.index;
    // Set before the skills below run, so further hits on the unit are ignored and its death is
    // handled once. Nothing later in this method writes the status, so a skill that revives the
    // unit has the last word.
    unit.status = ROLESTATUSS::death;
    app.battleView->deatItem(id);

    if (id == batUnitIndex::role) {
        app.battleView->showMpStatusText(false);
    } else if (batUnitIndex::isPet(id)) {
        // The role's skills hear of the pet's death first, with the pet's id, and then the pet's
        // own.
        app.g_batRoleSkillContorl->showSkillFactory(openSkillMsg::death, batUnitIndex::role, id);
        app.g_batPetSkillContorl->showSkillFactory(openSkillMsg::death, id);
    } else {
        if (batUnitIndex::isRaider(id)) collectKill(id);
        app.g_countMsg->addTbCount(TBCountKEY::killNum);
    }
}

/// A leader's escort brings neither coins nor the next leader nearer, though it counts toward the coins per minute.
void batContorl::collectKill(Int raider) {
    if (!isBossBat_) {
        // The count stops at the number needed: with 50 required it stays at 50, while further
        // kills still bring coins.
        if (!canChallengeLeader()) ++app.g_batTbMsg->getFbBatMsg().killEnemyNum;
        app.treasury->baokuAddRes();
        app.battleView->dropCoin(raider, 1);
    }
    app.battleView->setFbMsgPanleBar();
    app.g_batMath->addKillCount();
}

void batContorl::FuhuoContorl(Int id, const std::optional<BigNum>& hitPoints) {
    batUnitInfo* unit = app.g_batTbMsg->getBatInfo(id);
    if (!unit) return;
    unit->status = ROLESTATUSS::alive;
    // Without an amount only the status changes, and the hit points stay as they were.
    if (hitPoints) unit->hp = *hitPoints;
    app.battleView->showAlive(id);
}

void batContorl::statusContorl(Int id, batStatusTypes outcome) const {
    if (outcome == batStatusTypes::Bj) return app.battleView->createStausPiaozi(id, "暴击", COLOR::ORANGE_YELLOW);
    // Any outcome but `Bj` is shown as a dodge, so a new one needs a branch of its own.
    app.battleView->createStausPiaozi(id, "躲闪", COLOR::LIGHT_SKY_BLUE);
}

Targets batContorl::getAttckObj2(Int enemyId, std::optional<Int> count) const {
    const batUnitInfo* enemy = app.g_batTbMsg->getBatInfo(enemyId);
    return enemy ? app.g_batMath->mathFbBatEnemyObj(count.value_or(enemy->attckNum)) : Targets{};
}

Targets batContorl::getAttckObjRan(Int count) const {
    return app.g_batMath->mathFbBatRoleObj(count);
}

Targets batContorl::getAttckObjFriend(Int count) const {
    // The role's friends are the units that enemies choose from, so the same selection serves
    // both.
    return app.g_batMath->mathFbBatEnemyObj(count);
}

}  // namespace lair
