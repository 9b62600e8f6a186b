#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Int.h"

namespace lair {

namespace scene {
class Node;
}

/// The indices of the text palette.
namespace COLOR {
enum : Int {
    GRAY = 1,
    WHITE,
    LIGHT_GREEN,
    LIME_GREEN,
    LIGHT_SKY_BLUE,
    DARK_SKY_BLUE,
    VIOLET,
    BLUE_VIOLET,
    FUCHSIA,
    DARK_GLOD,
    GLOD,
    DARK_ORANGE,
    ORANG_RED,
    RED,
    DEEP_PINK,
    WHEAT,
    PLAIN_ORANGE,
    PLAIN_YELLOW,
    INDIA_RED,
    BRIGHT_GREEN,
    SUCCESS_GREEN = 21,
    ORANGE_YELLOW = 22,
    BLACK = 23,
    BLOOD_RED = 24,
    YELLOW = 25,
    BLUE = 26,
    LIGHT_GRAY = 27,
    DARK_GRAY = 28,
    BRIGHT_YELLOW = 29,
    BRIGHT_TAN = 30,
    BROWN = 31,
    VIOLET_BLUE = 32,
    STRONG_BLUE = 33,
    NEAR_BLACK = 34,
};
}  // namespace COLOR

/// The palette's entry; white for an index outside it.
Color g_getColor(Int index);
/// Tints a text with an entry of the palette.
void g_setTextColor(scene::Node& text, Int index = COLOR::WHITE);

}  // namespace lair
