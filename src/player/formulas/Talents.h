#pragma once

#include "player/formulas/Subject.h"

namespace lair {

/// The rows of `tianfu_D` whose sums the rules ask for.
namespace Talent {
inline constexpr Int coinsPerRaider = 1;
inline constexpr Int bagPlaces = 4;
inline constexpr Int petPlaces = 6;
inline constexpr Int knowledgeMinutes = 7;
inline constexpr Int knowledgePerTick = 17;
inline constexpr Int levelUpDiscount = 18;
inline constexpr Int skillDiscount = 19;
inline constexpr Int knowledgeHaste = 24;
inline constexpr Int comprehensionDiscount = 25;
inline constexpr Int hitPointsPerConstitution = 26;
inline constexpr Int defencePerConstitution = 27;
inline constexpr Int skillLevels = 28;
inline constexpr Int dailyRewardPercent = 29;
inline constexpr Int attackPerStrength = 30;
inline constexpr Int magicPerWisdom = 33;
inline constexpr Int runePercent = 49;
inline constexpr Int skillLevelsInBattle = 50;
inline constexpr Int roleCooldown = 53;
inline constexpr Int petCooldown = 54;
}  // namespace Talent

}  // namespace lair

// The talent tree.
namespace lair::formulas {

double talentValue(const cfg::Tables& tables, Int talent, Int level);
/// Over every learnt talent of the tree that has this row.
double talentSum(const Subject& who, Int talent);

/// Seconds for the next level.
Int researchSeconds(const cfg::Tables& tables, const talentInfo& talent);
/// The price of finishing a research at once.
Int diamondsToFinish(const cfg::Tables& tables, double secondsLeft);

/// The cap on the points that levels give; VIP points come on top.
Int talentPointCap(const Player& player);
Int talentPointsOwned(const Subject& who);
/// A talent in research holds one point.
Int talentPointsFree(const Subject& who);

}  // namespace lair::formulas
