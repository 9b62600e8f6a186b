#pragma once

#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

namespace lair {

/// The `wndType` of a guide step. Any other value shows the overlay without its pointer.
namespace GuideStepType {
inline constexpr Int pointer = 0;
inline constexpr Int storyCard = 1;
inline constexpr Int plainPointer = 3;  ///< Leaves the screen around the control undimmed.
inline constexpr Int opensWindow = 5;
}  // namespace GuideStepType

/// One step of the guide on its way to the overlay, which fills what is absent from the step's row.
struct guideStepInfo {
    Int GuideID = 0;  ///< The key in `new_tip_D`.
    Callback func{};  ///< Moves the guide on.
    std::optional<std::string> talk{};
    std::optional<std::string> icon{};  ///< The speaker's portrait, or the child positions of the control's path.
    std::optional<Vec2> pos{};          ///< Where to point, from the screen's bottom left corner.
    std::optional<Size> size{};         ///< Of the tap area.
};

}  // namespace lair
