#pragma once

#include "platform/scene/Node.h"
#include "public/define/Palette.h"

namespace lair {

/// Tints a text with an entry of the palette.
inline void g_setTextColor(scene::Node& text, Int index = COLOR::WHITE) {
    text.setTint(g_getColor(index));
}

}  // namespace lair
