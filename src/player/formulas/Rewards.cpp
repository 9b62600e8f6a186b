/*
 * Answers small questions about rewards, tasks and the shop from the player's records, the tables
 * and VIP benefits. The functions keep no state, and the task rules build on each other:
 * `isClaimable` asks `taskTarget`, which asks `asksForQuality`.
 */
#include "player/formulas/Rewards.h"

#include <algorithm>
#include <array>

#include "cfg/shop_D.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/number/Whole.h"

namespace lair::formulas {
namespace {

/// Finding equipment, catching a pet and gaining a rune.
constexpr std::array<Int, 3> kQualityTasks{10, 15, 16};

}  // namespace

Int signInDay(const Player& player) {
    return player.lifetimeCount(g_TaskStatisticsType::Achivement_qiandao);
}

Int makeUpsPerDay(const Subject& who) {
    return 1 + floorToInt(vipBenefit(who, VipBenefit::signInMakeUps));
}

Int shopRefreshesPerDay(const Subject& who) {
    return tbGameConst::reloadShopNum + floorToInt(vipBenefit(who, VipBenefit::shopRefreshes));
}

bool isHadForVideo(const cfg::Tables& tables, const shopItemInfo& entry) {
    return entry.CostType == shopItemInfo::kFree || tables.rowOrBlank<cfg::shop_D>(entry.cfgID).value2 == 1;
}

Int currentTreasure(const Player& player) {
    // Treasures are numbered from 1. A number without an entry must not read as collected, or the
    // loop would not end.
    Int number = 1;
    while (valueIn(player.treasures, number).status == treasureInfo::kCollected) ++number;
    return number;
}

bool asksForQuality(const lilianInfo& task) {
    return std::ranges::count(kQualityTasks, task.cfgID) > 0;
}

Int taskTarget(const lilianInfo& task) {
    // For a quality task `maxCount` is no count: task 15 with `maxCount` 4 is done at 1, another
    // task with 4 needs 4.
    return asksForQuality(task) ? 1 : task.maxCount;
}

bool isClaimable(const lilianInfo& task) {
    return task.status != kTaskClaimed && task.count >= taskTarget(task);
}

bool mustWatchToSwap(const Player& player) {
    // A count of 49 gives false and 50 gives true; without the card it is false at any count.
    return player.dailyCount(g_TaskStatisticsType::Daily_lilianAdsNum) >= kSwapsWithoutVideo && holdsAdFreeCard(player);
}

Int achievementChapter(const Player& player) {
    return player.value(otherDBMsgID::chengjiuLev, 1);
}

}  // namespace lair::formulas
