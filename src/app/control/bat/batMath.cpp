/*
 * Derives enemy figures from the current floor, draws targets among the living, settles dodge,
 * crit and damage, and turns a wave's tally into figures per minute. The enemy formulas read the
 * player's floor on every call and keep nothing. Target draws and rolls share the rules generator,
 * so adding or reordering a draw changes the results that follow. The only state held here is the
 * wave's start time and tally: reloadStartCount opens them, the kill and damage counters add to
 * them, and mathHurtDps closes them.
 */
#include "app/control/bat/batMath.h"

#include <algorithm>
#include <cmath>

#include "app/common/ServerClock.h"
#include "app/common/WeightedChoice.h"
#include "app/common/cfgMsg.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/batTbMsg.h"
#include "app/gData/tbMsg/Store.h"
#include "cfg/map_D.h"

namespace lair {

namespace {

// Applies to raiders alone, however high their dodge rating climbs with the floor.
constexpr double kRaiderDodgeCap = 0.6;

// Appends to what is already in the list, so the role can stand ahead of the pets. The dead and
// removed records still in the table must be filtered out here.
void addLiving(Targets& ids, const Keyed<batUnitInfo>& units) {
    ids.reserve(ids.size() + units.size());
    for (const auto& [id, unit] : units) {
        if (unit.alive()) ids.push_back(id);
    }
}

}  // namespace

batMath::Floors batMath::getMapLev(std::optional<Int> dungeon) const {
    const Int chosen = dungeon ? *dungeon : app.player->dungeon();
    return {app.player->floor(chosen), app.player->bestFloor(chosen)};
}

Int batMath::getEnemyNum() const {
    return app.g_cfgMsg->rowOrBlank<cfg::map_D>(app.player->dungeon()).maxEnemy;
}

// Floors 1 and 2 ask for 1 and 2 kills. Later, with 6 raiders to a wave, floor 12 asks for 6 + 12
// / 5 = 8, the division dropping the remainder.
Int batMath::mathFbBatKillMaxNum() const {
    const Int floor = app.player->floor();
    return floor <= 2 ? floor : getEnemyNum() + floor / 5;
}

// On floor 100 a raider has 5 * 100 - 3 = 497 and the leader 4 times that, 1988. The first part of
// the leader's factor stops at 10 from floor 400; the second adds 1 for every 600 floors.
Int batMath::mathFbBatEnemyDps(bool isBoss) const {
    const Int floor = app.player->floor();
    return (5 * floor - 3) * (isBoss ? std::min<Int>(2 + floor / 50, 10) + floor / 600 : 1);
}

Int batMath::mathFbBatEnemyDef(bool isBoss) const {
    return (2 * app.player->floor() - 1) * (isBoss ? 2 : 1);
}

// On floor 10 a raider has 20 + 9 * 60 = 560 and the leader 6 times that, 3360. The leader's
// factor stops at 50 from floor 450.
Int batMath::mathFbBatEnemyHp(bool isBoss) const {
    const Int floor = app.player->floor();
    return (20 + (floor - 1) * (50 + floor)) * (isBoss ? std::min<Int>(5 + floor / 10, 50) : 1);
}

double batMath::mathFbBatEnemyBJ(bool isBoss) const {
    return app.player->floor() * (isBoss ? 2 : 0.5);
}

double batMath::mathFbBatEnemyJZ(bool isBoss) const {
    return (70 + app.player->floor() / 10.0) * (isBoss ? 2 : 1);
}

Int batMath::mathFbBatEnemyRes() const {
    return formulas::coinsPerKill(ownSide(app));
}

double batMath::mathSpeed(double speed, formulas::Fighter fighter) const {
    return formulas::actionInterval(*app.player, speed, fighter);
}

// Draws without repeats, each unit's chance being its share of the threat still undrawn. When all
// are wanted, or no more are left than asked for, the living are returned in order and no random
// number is used.
Targets batMath::mathFbBatEnemyObj(Int count) const {
    batTbMsg& units = *app.g_batTbMsg;
    Targets candidates;
    if (units.getFbRoleMsg().alive()) candidates.push_back(batUnitIndex::role);
    addLiving(candidates, units.getFbPetMsg());
    if (count == kAllTargets || count >= std::ssize(candidates)) return candidates;

    // The drawn gather at the front; the others keep their order behind them.
    std::array<double, 1 + kBattleSlots> threats{};
    for (Int drawn = 0; drawn < count; ++drawn) {
        const std::span rest = std::span(candidates).subspan(drawn);
        double total = 0;
        for (std::size_t place = 0; place < rest.size(); ++place) {
            // The pointer needs no check, since the ids were gathered from existing units just
            // above.
            total += threats[place] = units.getBatInfo(rest[place])->chouhen;
        }
        const auto byThreat = getRandomBytbRation(app.rulesRandom, std::span(threats).first(rest.size()), total);
        // When the weighted choice yields nothing, every remaining unit has the same chance.
        const std::ptrdiff_t index =
            byThreat ? static_cast<std::ptrdiff_t>(*byThreat) : app.rulesRandom.between(0, std::ssize(rest) - 1);
        const auto chosen = rest.begin() + index;
        // With 100, 1, 2 left and the last drawn, the order becomes 2, 100, 1, and the next round
        // starts at 100.
        std::rotate(rest.begin(), chosen, chosen + 1);
    }
    candidates.resize(std::max<Int>(count, 0));
    return candidates;
}

Targets batMath::mathFbBatRoleObj(Int count) const {
    Targets candidates;
    addLiving(candidates, app.g_batTbMsg->getFbEnemyMsg());
    return combat::drawEvenly(app.rulesRandom, std::move(candidates), count);
}

bool batMath::mathDuoshan(double accuracy, double dodge, Int defender) const {
    double share = combat::dodgeShare(accuracy, dodge);
    // The leader's id lies below the raiders', so its dodge is not capped here, nor is that of the
    // player's side.
    if (batUnitIndex::isRaider(defender)) share = std::min(share, kRaiderDodgeCap);
    return combat::roll(app.rulesRandom, combat::kChanceScale * share);
}

bool batMath::mathBaoji(double attackerCrit, double defenderCrit) const {
    return combat::rollCrit(app.rulesRandom, attackerCrit, defenderCrit);
}

BigNum batMath::mathHurtWl(const batUnitInfo& attacker, const batUnitInfo& defender, const BigNum& attack) {
    BigNum least = combat::tenthOf(attack);
    // A physical hit passes on a minimum of at least 1, however weak the attack; the magical one
    // below passes the bare tenth.
    if (!MaxBigInt(least, 1)) least = 1;
    return combat::damage(attack, defender.defWL, least, combat::mathHurtAtt(attacker, defender));
}

BigNum batMath::mathHurtMF(const batUnitInfo& attacker, const batUnitInfo& defender, const BigNum& attack) {
    return combat::damage(attack, defender.defMf, combat::tenthOf(attack), combat::mathHurtAtt(attacker, defender));
}

void batMath::reloadStartCount() {
    startTime_ = app.serverClock->g_getCursvTime();
    GameCount_ = {};
}

void batMath::mathHurtDps() {
    const Int seconds = app.serverClock->g_getCursvTime() - startTime_;
    // Avoids a division by zero. The last wave's figures stay on display, and the tally is kept
    // until reloadStartCount clears it.
    if (seconds <= 0) return;
    // This is 60 / seconds cut to two decimals: 7 seconds give 857 / 100 = 8.57.
    const double toMinute = std::floor(6000.0 / seconds) / 100;
    fbBatMsg& counters = app.g_batTbMsg->getFbBatMsg();
    counters.dpsMath = byBigInt(GameCount_.dps, toMinute, true);
    counters.resMath = byBigInt(GameCount_.res, toMinute, true);
    GameCount_ = {};
    app.battleView->setFbMsgPanleText();
}

}  // namespace lair
