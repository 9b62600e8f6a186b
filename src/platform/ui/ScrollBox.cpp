/*
 * Turns a drag, a glide or a jump into one scroll position and places the children by it. The
 * first drag call registers a frame callback, advance, which measures the finger's speed while
 * dragging and, once release is called, glides and springs back until the box rests. Velocity is
 * counted in the direction of a growing scroll_, so opposite to the finger.
 */
#include "platform/ui/ScrollBox.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Stage.h"
#include "platform/ui/Arranger.h"

namespace lair::ui {

namespace {

/// The share of a drag that the content follows beyond its ends.
constexpr float kOvershootGive = 0.35F;
// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.6F;
constexpr float kOvershootFriction = 28;
constexpr float kSpringBack = 14;
constexpr float kVelocityMemory = 30;
// Speeds in design units a second.
constexpr float kRestingSpeed = 20;
constexpr float kQuickGlide = 200;

}  // namespace

ScrollBox::ScrollBox() {
    setClipsChildren(true);
}

void ScrollBox::setScrollable(bool scrollable) {
    scrollable_ = scrollable;
    setClipsChildren(scrollable);
}

float ScrollBox::contentLength() const {
    if (horizontal()) return Arranger::wrapChildren(*this, constraint()).width;
    return Arranger::wrapChildren(*this, constraint()).height;
}

void ScrollBox::arrange() {
    // Tested against the old maxScroll_, so before it is replaced: a box already pulled past an
    // end keeps its place and springs back rather than jumping.
    const bool wasWithinEnds = overshoot() == 0;
    maxScroll_ = scrollable_ ? std::max(0.0F, contentLength() - viewLength()) : 0;
    if (wasWithinEnds) scroll_ = std::min(scroll_, maxScroll_);
    placeContent();
}

void ScrollBox::placeContent() {
    Arranger::placeChildren(*this, horizontal() ? Vec2{-scroll_, 0} : Vec2{0, -scroll_});
}

void ScrollBox::moveTo(float scroll) {
    if (std::exchange(scroll_, scroll) != scroll) placeContent();
}

void ScrollBox::setScroll(float scroll) {
    velocity_ = 0;
    moveTo(std::clamp(scroll, 0.0F, maxScroll_));
}

void ScrollBox::reveal(const Widget& inside) {
    const Vec2 near = worldToLocal(inside.localToWorld({0, 0}));
    const Vec2 far = worldToLocal(inside.localToWorld({inside.size().width, inside.size().height}));
    const float before = horizontal() ? near.x : near.y;
    const float beyond = (horizontal() ? far.x : far.y) - viewLength();
    // A negative before scrolls back to the widget's start; otherwise the scroll goes on by
    // beyond, but never past that start. In a view of 300, a widget from 280 to 340 moves it by
    // 40.
    setScroll(scroll_ + std::min(before, std::max(0.0F, beyond)));
}

float ScrollBox::overshoot() const {
    return scroll_ - std::clamp(scroll_, 0.0F, maxScroll_);
}

void ScrollBox::drag(float distance) {
    if (!std::exchange(dragging_, true)) startMoving();
    draggedThisFrame_ += distance;
    const float wanted = scroll_ - distance;
    // Movement within the ends, or back towards them, counts in full, and the rest is damped: from
    // scroll 0, a drag of 100 gives -35.
    const float free = std::clamp(wanted, std::min(0.0F, scroll_), std::max(maxScroll_, scroll_));
    moveTo(free + (wanted - free) * kOvershootGive);
}

void ScrollBox::release() {
    dragging_ = false;
    draggedThisFrame_ = 0;
}

bool ScrollBox::halt() {
    return std::abs(std::exchange(velocity_, 0)) > kQuickGlide;
}

void ScrollBox::startMoving() {
    motion_.end();
    velocity_ = 0;
    if (stage()) stage()->everyFrame(motion_, [this](double seconds) { advance(seconds); });
}

void ScrollBox::advance(double elapsed) {
    const auto seconds = static_cast<float>(elapsed);
    // The drag speed below divides by this.
    if (seconds <= 0) return;
    const auto kept = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (dragging_) {
        // At 60 frames a second the old velocity keeps a weight of about 0.61, so one uneven frame
        // counts less and a resting finger lets the speed fade.
        velocity_ = std::lerp(-std::exchange(draggedThisFrame_, 0) / seconds, velocity_, kept(kVelocityMemory));
        return;
    }
    const float beyond = overshoot();
    if (std::abs(velocity_) < kRestingSpeed && std::abs(beyond) < 0.5F) {
        motion_.end();
        return setScroll(scroll_);
    }
    // A row's renderer may close the window that this box is in.
    const WidgetRef keepAlive = ref();
    velocity_ *= kept(beyond == 0 ? kGlideFriction : kOvershootFriction);
    moveTo(scroll_ - beyond * (1 - kept(kSpringBack)) + velocity_ * seconds);
}

}  // namespace lair::ui
