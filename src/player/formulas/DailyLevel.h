#pragma once

#include "player/formulas/Subject.h"

// The level that daily tasks earn.
namespace lair::formulas {

struct DailyLevel {
    Int level = 0;
    Int span = 0;           ///< experience between this level and the next
    Int progress = 0;       ///< how much of that is earned
    Keyed<double> rewards;  ///< by attribute
};
DailyLevel dailyLevel(const Subject& who, Int experience);

/// Limits the level shown, not the rewards.
Int maxDailyLevel(const Player& player);

}  // namespace lair::formulas
