#pragma once

#include <string>

#include "player/formulas/Subject.h"

// What raising pets costs. The screens show these prices and the development server charges them.
namespace lair::formulas {

inline constexpr Int kSpiritDomainRebirths = 8;
inline constexpr Int kPetSkillsFloor = 60;  ///< of the first dungeon
inline constexpr Int kSpiritSlotPills = 5000;
inline constexpr Int kSpiritChangeDiamonds = 500;

constexpr Int battleSlotPrice(Int slot) {
    return 100 + 200 * slot;
}
Int petPlacesPrice(const Player& player);
/// The beast fruits that take a pet from this level to the next.
constexpr Int mathLevUpNeedNum(Int level) {
    return 100 + (level - 1) * 50;
}

/// The slot of the pet's skill of the highest grade; 0 when it has no skill.
Int bestSkillSlot(const cfg::Tables& tables, const petInfo& pet);
/// The alchemy stones that refining takes; 0 when there is nothing to refine.
Int mathCostLJs(const cfg::Tables& tables, const petInfo& pet);

/// What a pet skill does at the level that the player's family of it has.
std::string petSkillDescription(const Subject& who, Int skillId);

}  // namespace lair::formulas
