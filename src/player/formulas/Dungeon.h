#pragma once

#include "player/formulas/Subject.h"

namespace lair {
inline constexpr Int kFirstDungeon = 1;
}

// What the dungeon pays, the treasury that holds it, and the prices and paces that follow the floor.
namespace lair::formulas {

inline constexpr Int kMainDungeon = 1;
/// The client sends some figures a second time, multiplied by this, for the server to compare.
inline constexpr Int kCheckFactor = 2;

Int coinsPerKill(const Subject& who);
/// The coin price of a shop row, which is a multiple of what the player earns.
BigNum shopCoins(const Subject& who, double ratio);

BigNum treasuryCapacity(Int level);
/// For the step from `level` to the next.
BigNum treasuryUpgradeCoins(Int level);

enum class Fighter { role, pet };
/// Seconds between two actions in the dungeon.
double actionInterval(const Player& player, double speed, Fighter fighter);

}  // namespace lair::formulas
