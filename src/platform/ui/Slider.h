#pragma once

#include "platform/ui/ProgressBar.h"

namespace lair::ui {

/// A bar that the finger sets; its child "grip" marks the value.
class Slider : public ProgressBar {
public:
    /// Called with the new value whenever the player changes it, but not after `setValue`.
    void onChange(std::function<void(double)> listener) { listener_ = std::move(listener); }

    bool catchesPresses() const override { return true; }
    /// Takes the value under a point of the screen.
    void slideTo(Vec2 screenPoint);
    /// The point of the screen that stands for a value.
    Vec2 pointOf(double value) const;
    void showValue() override;

private:
    std::function<void(double)> listener_;
};

}  // namespace lair::ui
