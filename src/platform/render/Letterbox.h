#pragma once

#include <algorithm>

#include "platform/scene/Stage.h"

namespace lair::render {

/// Where the design screen lies on a surface: as large as fits, in the middle, starting on a whole pixel.
struct Letterbox {
    float scale = 1;  ///< Pixels to a design unit.
    Rect area;

    Letterbox() = default;
    Letterbox(int surfaceWidth, int surfaceHeight) {
        const Vec2 surface(surfaceWidth, surfaceHeight);
        scale = std::min(surface.x / scene::kDesignSize.width, surface.y / scene::kDesignSize.height);
        area.width = std::round(scene::kDesignSize.width * scale);
        area.height = std::round(scene::kDesignSize.height * scale);
        area.x = std::floor((surface.x - area.width) / 2);
        area.y = std::floor((surface.y - area.height) / 2);
    }

    /// From the design screen to pixels.
    Transform transform() const { return {scale, 0, 0, scale, area.x, area.y}; }
};

}  // namespace lair::render
