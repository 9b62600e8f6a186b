#pragma once

#include "player/Entries.h"

/// The ids of the dungeon battle's units. A pet's id is its battle slot.
namespace lair::batUnitIndex {

inline constexpr Int role = 100;
inline constexpr Int leader = 500;
inline constexpr Int firstRaider = 1001;

constexpr bool isPet(Int id) {
    return id >= 1 && id <= kBattleSlots;
}
constexpr bool isRaider(Int id) {
    return id >= firstRaider;
}
constexpr bool isEnemy(Int id) {
    return id == leader || isRaider(id);
}

}  // namespace lair::batUnitIndex
