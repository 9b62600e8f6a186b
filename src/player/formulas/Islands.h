#pragma once

#include <string>

#include "player/formulas/Subject.h"

namespace lair::formulas {

/// The seconds of yield that an island holds when it is full.
Int islandCapacity(const cfg::Tables& tables, const islandInfo& island);

/// What an island gives for a stay, of which one day counts at most.
struct IslandYield {
    Int materials = 0;
    Int redFragments = 0;
    Int prizes = 0;  ///< pets, equipment, skip tickets or vouchers, by the island's kind
};
IslandYield islandYield(const Subject& who, const islandInfo& island, Int seconds);

/// The same in words, its parts joined by "|"; empty for an unknown kind of island.
std::string islandYieldText(const Subject& who, const islandInfo& island, Int seconds);

}  // namespace lair::formulas
