/*
 * Sums what learnt talents give, and works out the research time, the price of skipping it and the
 * talent points. `talentSum` goes through all of the player's talents on each call, so a change in
 * the records shows at once. Free points are not stored but are the owned ones less those that
 * levels and a running research take up.
 */
#include "player/formulas/Talents.h"

#include "cfg/tianfu_D.h"
#include "cfg/zz_game_D.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/number/NumberText.h"
#include "public/number/Whole.h"

namespace lair::formulas {

namespace {

constexpr Int kLevelsPerPoint = 20;

// The rows of `zz_game_D` that shape the price of finishing at once.
constexpr Int kFinishExponentRow = 26;
constexpr Int kFinishOffsetRow = 27;
constexpr Int kFinishCapRow = 28;

}  // namespace

double talentValue(const cfg::Tables& tables, Int talent, Int level) {
    const auto& row = tables.rowOrBlank<cfg::tianfu_D>(talent);
    // Level 1 gives `value1` alone; with `value1` 5 and `add1` 2, level 3 gives 9.
    return row.value1 + (level - 1) * row.add1;
}

double talentSum(const Subject& who, Int talent) {
    double sum = 0;
    for (const auto& [position, learnt] : who.player.talents) {
        // Level 0 has to be left out, since the formula would give it `value1 - add1` rather than
        // nothing.
        if (learnt.cfgID == talent && learnt.lev > 0) sum += talentValue(who.tables, talent, learnt.lev);
    }
    return sum;
}

Int researchSeconds(const cfg::Tables& tables, const talentInfo& talent) {
    // Tier weighs more than level: tier 1 at level 0 takes the base time, tier 2 at level 3 takes
    // 1 + 30 + 15 = 46 times as much.
    return tables.rowOrBlank<cfg::tianfu_D>(talent.cfgID).nTime * (1 + 30 * (talent.tier() - 1) + 5 * talent.lev);
}

Int diamondsToFinish(const cfg::Tables& tables, double secondsLeft) {
    if (secondsLeft <= 0) return 0;
    // A setting that does not read as a number counts as 0.
    const auto setting = [&](Int row) { return toNumber(tables.rowOrBlank<cfg::zz_game_D>(row).value).value_or(0); };
    // The exponent works on minutes. With an exponent of 1 and an offset of 3, 600 seconds cost
    // (10 + 3) * 2 = 26, unless the cap is lower.
    const double price = (std::pow(secondsLeft / 60, setting(kFinishExponentRow)) + setting(kFinishOffsetRow)) * 2;
    return floorToInt(std::min(g_roundNumber(price), setting(kFinishCapRow)));
}

Int talentPointCap(const Player& player) {
    return tbGameConst::baseTianfuNum + player.rebirths() * tbGameConst::addTianfuNum;
}

Int talentPointsOwned(const Subject& who) {
    // Level 45 adds 2 points, as only full twenties count.
    const Int earned = tbGameConst::initTianfuNum + who.player.level() / kLevelsPerPoint;
    return std::min(earned, talentPointCap(who.player)) + floorToInt(vipBenefit(who, VipBenefit::talentPoints));
}

Int talentPointsFree(const Subject& who) {
    Int spent = who.player.value(otherDBMsgID::curTianfuID) > 0 ? 1 : 0;
    // Each level learnt costs one point: levels 2, 1 and 4 with a research running make 8 spent.
    for (const auto& [position, talent] : who.player.talents) spent += talent.lev;
    return talentPointsOwned(who) - spent;
}

}  // namespace lair::formulas
