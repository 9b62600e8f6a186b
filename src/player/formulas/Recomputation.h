#pragma once

#include "player/formulas/Subject.h"

namespace lair::formulas {

/// Rebuilds everything derived in a player's records: the contributions to the role's attributes, the pet aura and the
/// set counts. A worn slot whose piece is missing is emptied.
void recompute(Player& player, const cfg::Tables& tables);

/// The same for the other side of a duel. Its worn slots stay as they are.
void recomputeOpponent(Player& opponent, const Subject& challenger);

}  // namespace lair::formulas
