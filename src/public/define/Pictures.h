#pragma once

#include <string>

#include "platform/core/Int.h"

namespace lair {

/// The picture of a resource, goods item, piece of equipment, rune, pet, pet skill or role skill.
inline std::string itemPicture(Int cfgId) {
    return "icon/" + std::to_string(cfgId) + ".png";
}

/// The picture of a row of `tianfu_D`.
inline std::string talentPicture(Int key) {
    return "talent/" + std::to_string(key) + ".png";
}

/// The picture of a row of `enemyName_D`.
inline std::string raiderPicture(Int key) {
    return "raider/" + std::to_string(key) + ".png";
}

}  // namespace lair
