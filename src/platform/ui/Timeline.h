#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Action.h"

namespace lair::ui {

/// The change of one property of one child over a stretch of a transition.
struct Tween {
    enum class Property { offset, scale, rotation, opacity, tint, visible };
    /// As many numbers as the property has.
    using Value = std::array<float, 3>;

    std::string target;  ///< Empty for the component itself.
    double start = 0;
    double seconds = 0;
    scene::Easing easing = scene::ease::linear;
    Property property = Property::offset;
    std::optional<Value> from;
    Value to{};
};

/// A transition as its package describes it, shared by all copies of the component.
struct Timeline {
    std::string name;
    std::vector<Tween> tweens;  ///< In the order in which they start.
    /// The children that the tweens move, each once: most transitions move one or two in several steps.
    std::vector<std::string> targets;
    double seconds = 0;
    std::optional<int> runs = 1;  ///< Absent for ever.
    bool playsAtOnce = false;
};

}  // namespace lair::ui
