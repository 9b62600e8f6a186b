/*
 * Climbs the rows of `lilianLev_D` for as long as the experience covers them, adding up their
 * rewards on the way, and raises the sums by the talent percentage at the end. The cap on the
 * level is worked out separately, so the climb does not stop at it.
 */
#include "player/formulas/DailyLevel.h"

#include "cfg/lilianLev_D.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"

namespace lair::formulas {

DailyLevel dailyLevel(const Subject& who, Int experience) {
    const double vip = vipBenefit(who, VipBenefit::dailyReward);
    DailyLevel daily;
    Int reached = 0;
    // Reads `daily.level` at the time of the call, so the loop has to raise the level before it
    // asks for the next row.
    const auto nextRow = [&] { return who.tables.getCfgMsg<cfg::lilianLev_D>(daily.level + 1); };
    const cfg::lilianLev_D* next = nextRow();
    for (; next && experience >= next->getSumExp; next = nextRow()) {
        ++daily.level;
        reached = next->getSumExp;
        // The VIP benefit is added for each level reached, and the fraction is dropped level by
        // level: 10.5 with a benefit of 2 adds 12.
        daily.rewards[next->attID] += std::floor(next->value + vip);
    }
    // `getSumExp` is a running total, so the span is a difference: totals of 100 and 250 leave
    // 150. Past the last row there is no next total, and the total reached stands in.
    daily.span = next ? next->getSumExp - reached : reached;
    daily.progress = experience - reached;

    const double factor = 1 + talentSum(who, Talent::dailyRewardPercent) / 100;
    for (Int attribute = 1; daily.rewards.contains(attribute); ++attribute) daily.rewards[attribute] *= factor;
    return daily;
}

Int maxDailyLevel(const Player& player) {
    return std::min(100 + tbGameConst::dalitMaxLev * player.rebirths(), g_MAXDalitlev);
}

}  // namespace lair::formulas
