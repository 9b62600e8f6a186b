#pragma once

#include <string_view>

#include "platform/storage/KeyValueStore.h"

namespace lair {

/// A switch of the dungeon battle that the device remembers as 0 or 1.
struct BattleSetting {
    std::string_view key;
    Int whenAbsent = 0;

    Int in(const storage::KeyValueStore& store) const { return store.getInteger(key, whenAbsent); }
};

/// 1: the raid leader's wave starts by itself.
inline constexpr BattleSetting kAutoBossbat{"AutoBossbat", 1};
/// 0: the raid leader's wave runs faster on high floors.
inline constexpr BattleSetting kBOSSSpeed{"BOSSSpeed", 1};
/// 1: the simplified display.
inline constexpr BattleSetting kModelbat{"Modelbat", 1};
/// 1: no clips for the skills of the role and the pets.
inline constexpr BattleSetting kBatEffct{"batEffct", 0};
/// 1: no falling coins and no speech.
inline constexpr BattleSetting kDropCoin{"dropCoin", 0};

}  // namespace lair
