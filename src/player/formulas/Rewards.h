#pragma once

#include "player/formulas/Subject.h"

// The limits and conditions of the sign-in, the treasures, the daily tasks, the achievements and the shop.
namespace lair {

inline constexpr Int kSignInDays = 30;
/// The swaps after which a holder of the ad-free card has to watch a video after all.
inline constexpr Int kSwapsWithoutVideo = 50;
/// The kind of daily task that asks for a role level.
inline constexpr Int kReachLevelTask = 9;
/// The `status` of a daily task whose reward is taken.
inline constexpr Int kTaskClaimed = 1;

/// What a goal of `achievement_D` measures.
enum class Goal {
    roleLevel = 1,
    bestFloor,
    evolutions,
    rebirths,
    petsCaught,
    equipmentFound,
    treasuryLevel,
    petLevel,
    roleSkillLevel,
    tasksClaimed,
};

}  // namespace lair

namespace lair::formulas {

/// Today's day of the calendar; 0 while the server has not told it.
Int signInDay(const Player& player);
Int makeUpsPerDay(const Subject& who);

Int shopRefreshesPerDay(const Subject& who);
bool isHadForVideo(const cfg::Tables& tables, const shopItemInfo& entry);

/// The number of the first treasure that is not collected; one past the last when all are.
Int currentTreasure(const Player& player);

/// Such a task wants one thing of at least the quality in its `maxCount`.
bool asksForQuality(const lilianInfo& task);
Int taskTarget(const lilianInfo& task);
bool isClaimable(const lilianInfo& task);
bool mustWatchToSwap(const Player& player);

Int achievementChapter(const Player& player);

}  // namespace lair::formulas
