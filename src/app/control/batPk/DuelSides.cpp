/*
 * Finds the records behind each side of a duel and derives skill cooldowns counted in turns.
 */
#include "app/control/batPk/DuelSides.h"

#include <algorithm>

#include "app/gData/tbMsg/playerMsg.h"

namespace lair::duel {

formulas::Subject recordsOf(const Records& app, Side side) {
    return side == Side::own ? ownSide(app) : app.g_playerMsg->side();
}

double cooldownTurns(const formulas::Subject& side, Int talent) {
    constexpr double kUsualTurns = 3;
    // A talent sum of 0.5 leaves 2.5 turns; from 2 upward it stays at 1.
    return std::max(kUsualTurns - formulas::talentSum(side, talent), 1.0);
}

}  // namespace lair::duel
