#pragma once

#include "player/formulas/Subject.h"

namespace lair {

enum class CollectionCategory { roles = 1, roleSkills, pets, petSkills, equipment, setPieces };

/// The `openType` of a row that no player can come by, and that the collection leaves out.
inline constexpr Int kUnobtainable = -1;

}  // namespace lair

// The collection.
namespace lair::formulas {

/// The sum of the grades collected, by `CollectionCategory`.
using CollectedGrades = Numbered<Int, 6>;
CollectedGrades collectedGrades(const Player& player);

/// In percent with one decimal; 0 when nothing is possible.
double collectionProgress(Int grades, Int possible);

/// The grades that all pieces of all sets can add up to.
Int possibleSetGrades(const cfg::Tables& tables);

struct SetGrades {
    Int collected = 0;
    Int possible = 0;
};
/// Of the set that a piece belongs to.
SetGrades setGrades(const Subject& who, Int pieceId);

}  // namespace lair::formulas
