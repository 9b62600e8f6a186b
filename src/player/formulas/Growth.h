#pragma once

#include <optional>
#include <string>

#include "player/formulas/Subject.h"

// What stands in the way of the role's next step. A screen says it before asking, and the server says it again.
namespace lair::formulas {

/// What to tell the player; nothing when the step is allowed.
using Objection = std::optional<std::string>;

/// A role of this level may not run too far ahead of the best floor of the first dungeon.
Objection levelUpObjection(const Player& player, Int level);
/// For an evolution or a rebirth.
Objection levelObjection(const Player& player, Int levelNeeded);

/// The level of the skill at an index, within the cap.
Int cappedRoleSkillLevel(const Subject& who, Int index);
/// A skill follows the one before it, and the last waits for the sixth rebirth.
Objection roleSkillObjection(const Subject& who, Int index);

Int talentPointsInTier(const Player& player, Int tier);
/// A tier opens with six points in the one before.
Objection talentObjection(const Player& player, Int tier);

/// Below 0 once a role of the last rebirth, which has no limit, has used more.
Int talentRerollsLeft(const Player& player);
Objection talentRerollObjection(const Player& player);
Int talentRerollDiamonds(const Player& player);

inline constexpr Int kRecastOffers = 9;
Int recastHerbs(const Player& player);

}  // namespace lair::formulas
