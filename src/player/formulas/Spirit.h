#pragma once

#include "player/formulas/Subject.h"
#include "public/define/ServerKeys.h"

namespace lair {

inline constexpr Int kRaces = 5;
inline constexpr Int kSpiritSlotsPerRace = 8;

/// The id of slot 1 to 8 of race 1 to 5.
constexpr Int spiritSlotId(Int race, Int slot) {
    return (race - 1) * 100 + slot;
}

/// The rows of `lingyu_D`: what a slot gives the pets of its race.
namespace SpiritKind {
inline constexpr Int hitPoints = 1;
inline constexpr Int aptitude = 2;
inline constexpr Int speed = 3;
inline constexpr Int attack = 4;
inline constexpr Int crit = 5;
inline constexpr Int critDamage = 6;
inline constexpr Int dodge = 7;
inline constexpr Int defence = 8;
inline constexpr Int threat = 9;
inline constexpr Int attackCount = 10;
inline constexpr Int accuracy = 100;
}  // namespace SpiritKind

}  // namespace lair

// The spirit domain.
namespace lair::formulas {

struct SpiritLevel {
    Int level = 0;
    Int progress = 0;  ///< experience into the level
    Int needed = 0;    ///< for the next
};
SpiritLevel spiritLevel(const cfg::Tables& tables, Int experience);
double spiritSlotValue(const cfg::Tables& tables, Int kind, Int level, Int quality);
/// The sum of one kind over the slots of a race.
double raceBonus(const Subject& who, Int race, Int kind);

/// What the qualities of a race's slots add up to.
double raceFit(const Subject& who, Int race);
/// From 0 to 6.
Int fitGrade(double fit);
/// The strength of a race's own skill.
double raceValue(const cfg::Tables& tables, Int race, Int grade);
double raceValue(const Subject& who, Int race);

/// What devouring costs in slot 1 to 8.
GoodsAmount devourCost(const cfg::Tables& tables, Int slot);

}  // namespace lair::formulas
