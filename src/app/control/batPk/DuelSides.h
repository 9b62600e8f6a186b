#pragma once

#include "app/gData/tbMsg/Records.h"
#include "player/formulas/Subject.h"

/// The two sides of an island duel, and the ids of their units.
namespace lair::duel {

enum class Side { own = 1, opponent = 2 };

inline constexpr Int kOwnRole = 100;
inline constexpr Int kOpponentRole = 1100;

constexpr Side getNtype(Int unit) {
    return unit < 1000 ? Side::own : Side::opponent;
}
constexpr Side facing(Side side) {
    return side == Side::own ? Side::opponent : Side::own;
}
constexpr Int roleOf(Side side) {
    return side == Side::own ? kOwnRole : kOpponentRole;
}
constexpr Int petOf(Side side, Int battleSlot) {
    return (side == Side::own ? 10 : 1000) + battleSlot;
}
constexpr bool isRole(Int unit) {
    return unit == kOwnRole || unit == kOpponentRole;
}

/// A side's records, as the formulas take them.
formulas::Subject recordsOf(const Records& app, Side side);

/// The turns from one cast of a skill to the next, which a talent shortens.
double cooldownTurns(const formulas::Subject& side, Int talent);

}  // namespace lair::duel
