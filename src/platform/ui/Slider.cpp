/*
 * Converts between points on the screen and values along the content area, and moves the grip to
 * match the bar's fraction.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace lair::ui {

void Slider::slideTo(Vec2 screenPoint) {
    const Rect track = contentArea();
    if (track.width <= 0) return;
    const double share = std::clamp((worldToLocal(screenPoint).x - track.x) / track.width, 0.0F, 1.0F);
    if (share * max() == value()) return;
    setValue(share * max());
    // Copied first, so that a listener can call onChange without destroying the function that is
    // running.
    if (const auto listener = listener_) listener(value());
}

Vec2 Slider::pointOf(double value) const {
    const Rect track = contentArea();
    return localToWorld({track.x + track.width * (max() > 0 ? value / max() : 0), track.centre().y});
}

void Slider::showValue() {
    ProgressBar::showValue();
    Widget* grip = find("grip");
    if (!grip) return;
    Placement placement = grip->placement();
    placement.horizontal.start = Length{.fraction = static_cast<float>(fraction())};
    grip->setPlacement(placement);
}

}  // namespace lair::ui
