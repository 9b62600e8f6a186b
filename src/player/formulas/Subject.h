#pragma once

#include <string>

#include "player/Player.h"
#include "public/define/Numbered.h"

namespace lair::cfg {
class Tables;
}

/// The game's arithmetic: functions of a player's records and the configuration tables, and of nothing else. A row
/// that the tables lack contributes nothing.
namespace lair::formulas {

/// The few numbers in which the duel's opponent is computed differently from the player.
struct Profile {
    double defencePerStrength;
    double defencePerConstitution;
    double coinBonusPerLuck;
    /// What crit damage reads before any bonus.
    double baseCritDamage;
    /// Whether the daily level's rewards get the VIP benefit once more and are rounded down.
    bool topsUpDailyRewards;

    /// Whether a pet's raw aptitude is capped and discounted, and its quality counted.
    bool gradesPetAptitude;
    /// By `PetStat`: the larger, the slower a pet grows.
    Numbered<double, 5> petGrowthDivisors;
    bool alwaysFloorsPetStats;
    double petRatingPerCommand;
};

inline constexpr Profile kOwnProfile{.defencePerStrength = 1,
                                     .defencePerConstitution = 2,
                                     .coinBonusPerLuck = 0.1,
                                     .baseCritDamage = 150,
                                     .topsUpDailyRewards = false,
                                     .gradesPetAptitude = true,
                                     .petGrowthDivisors{{18, 30, 25, 20, 80}},
                                     .alwaysFloorsPetStats = true,
                                     .petRatingPerCommand = 0.25};

inline constexpr Profile kOpponentProfile{.defencePerStrength = 0.5,
                                          .defencePerConstitution = 1,
                                          .coinBonusPerLuck = 0,
                                          .baseCritDamage = 0,
                                          .topsUpDailyRewards = true,
                                          .gradesPetAptitude = false,
                                          .petGrowthDivisors{{22, 30, 18, 20, 80}},
                                          .alwaysFloorsPetStats = false,
                                          .petRatingPerCommand = 0.3};

/// Whom a formula is about: `{player, tables}` for a player, `opponentOf` for the other side of a duel. It only
/// refers to the records, so it always sees their latest state.
struct Subject {
    const Player& player;
    const cfg::Tables& tables;
    const Profile& profile = kOwnProfile;
    /// The player at the device. It is their VIP benefits and talents that scale an opponent's secondary equipment
    /// lines and daily level.
    const Player& local = player;

    Subject localPlayer() const { return {local, tables}; }
};

inline Subject opponentOf(const Subject& challenger, const Player& opponent) {
    return {opponent, challenger.tables, kOpponentProfile, challenger.player};
}

/// A computed value, and the short text under which it is shown.
struct Figure {
    BigNum value;
    std::string display;

    double number() const { return value.toDouble(); }
};

}  // namespace lair::formulas
