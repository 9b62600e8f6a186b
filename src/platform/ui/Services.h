#pragma once

#include <string_view>

#include "platform/render/Canvas.h"

namespace lair {
class ErrorTrap;
namespace anim {
class Library;
}
}  // namespace lair

namespace lair::ui {

/// What widgets need of the rest of the platform. All of it must outlive them.
struct Services {
    render::Resources& resources;
    anim::Library& animations;
    ErrorTrap& errors;

    /// Null for an empty address, and for a missing picture, which is also reported.
    render::PictureRef picture(std::string_view url) const;
};

}  // namespace lair::ui
