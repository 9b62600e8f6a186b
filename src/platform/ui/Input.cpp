/*
 * Routes pointer and keyboard input to widgets. A press begins in pointerDown, which finds the
 * widget hit and the one that would answer a click; pointerMove may turn it into a drag, and
 * pointerUp clicks only if it has not. The press holds its widgets weakly, as they may go while
 * the finger is down. Typing goes to the focused field, which pointerDown chooses.
 */
#include "platform/ui/Input.h"

#include <cmath>
#include <ranges>

#include "platform/scene/Stage.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"

namespace lair::ui {

namespace {

/// How far a finger moves before it drags a list, and before it no longer clicks where there is nothing to drag.
constexpr float kDragSlop = 12;
constexpr float kClickSlop = 36;
constexpr float kWheelStep = 90;

// What a search found: a widget, a hole that lets the press through, or neither, in which case the
// search goes on behind.
struct Probe {
    Widget* hit = nullptr;
    bool inHole = false;
};

// Searches children from the last to the first, then the node itself, so the frontmost match wins.
// An invisible node or an untouchable widget rules out its whole subtree.
Probe probe(scene::Node& node, Vec2 pointInParent) {
    if (!node.visible()) return {};
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && !widget->touchable()) return {};
    const Vec2 point = node.toParent().inverse().apply(pointInParent);
    const bool inside = Rect{0, 0, node.size().width, node.size().height}.contains(point);
    // Children may reach beyond a node that does not clip, so they are still searched when the
    // point is outside it.
    if (!inside && node.clipsChildren()) return {};

    for (const scene::NodeRef& child : node.children() | std::views::reverse) {
        const Probe found = probe(*child, point);
        // A hole ends the search of the nearest component around it, including what lies behind
        // the hole in there. The component then counts as not hit, and its siblings behind get
        // their turn.
        if (found.inHole && widget && widget->isComponent()) return {};
        if (found.hit || found.inHole) return found;
    }
    if (!widget || !inside) return {};
    if (widget->passesThrough()) return {.inHole = true};
    return {widget->catchesPresses() ? widget : nullptr};
}

template <class T>
std::shared_ptr<T> refTo(T* widget) {
    return widget ? std::static_pointer_cast<T>(widget->shared_from_this()) : nullptr;
}

/// The innermost box around the widget that has something to scroll and meets the condition.
template <class Condition>
ScrollBox* scrollBoxAround(Widget* widget, Condition condition) {
    for (; widget; widget = widget->parentWidget()) {
        auto* box = dynamic_cast<ScrollBox*>(widget);
        if (box && box->maxScroll() > 0 && condition(*box)) return box;
    }
    return nullptr;
}

// A slider or a text field keeps a press to itself even when it does not respond to clicks; from
// other widgets the search climbs to the nearest ancestor that does.
Widget* responderAround(Widget* widget) {
    if (dynamic_cast<Slider*>(widget) || dynamic_cast<TextInput*>(widget)) {
        return widget->respondsToClick() ? widget : nullptr;
    }
    while (widget && !widget->respondsToClick()) widget = widget->parentWidget();
    return widget;
}

void setPressed(const std::weak_ptr<Widget>& widget, bool pressed) {
    if (const WidgetRef alive = widget.lock()) alive->setPressed(pressed);
}

}  // namespace

Widget* Input::hit(Vec2 point) const {
    const Size screen = stage_.visibleSize();
    return Rect{0, 0, screen.width, screen.height}.contains(point) ? probe(stage_.scene(), point).hit : nullptr;
}

Widget* Input::clickTarget(Vec2 point) const {
    return responderAround(hit(point));
}

void Input::pointerDown(Vec2 point) {
    // A second press without a release in between ends the first one without a click.
    pointerCancel();
    stage_.errors().run([&] {
        Widget* under = hit(point);
        auto* field = dynamic_cast<TextInput*>(under);
        // Pressing anything but a text field passes null here and so takes the keyboard from the
        // field that had it.
        setFocus(field);
        if (field) field->placeCaret(point);

        press_ = Press{.start = point, .last = point, .hit = refTo(under), .target = refTo(responderAround(under))};
        // The condition acts as well as tests: it halts scrollable boxes from the inside out until
        // one returns true, and such a press is no click.
        press_->isClick = !scrollBoxAround(under, [](ScrollBox& box) { return box.halt(); });
        showPress(press_->isClick);
        if (const auto slider = refTo(dynamic_cast<Slider*>(under))) slider->slideTo(point);
    });
}

void Input::pointerMove(Vec2 point) {
    if (!press_) return;
    stage_.errors().run([&] {
        if (const auto slider = std::dynamic_pointer_cast<Slider>(press_->hit.lock())) return slider->slideTo(point);
        if (press_->dragged.expired()) watchForDrag(point);
        const auto box = press_->dragged.lock();
        if (!box) return;
        // last moves on only once a box is being dragged, so the first step covers the whole way
        // from the start and the slop is not lost. Both points are converted so that the distance
        // is in the box's own units.
        const Vec2 moved = box->worldToLocal(point) - box->worldToLocal(std::exchange(press_->last, point));
        box->drag(box->horizontal() ? moved.x : moved.y);
    });
}

void Input::watchForDrag(Vec2 point) {
    const Vec2 moved = point - press_->start;
    if (moved.length() < kDragSlop) return;
    const bool sideways = std::abs(moved.x) > std::abs(moved.y);
    const auto runsThatWay = [sideways](const ScrollBox& box) { return box.horizontal() == sideways; };
    // The row that was pressed may have been replaced since.
    const WidgetRef pressed = press_->hit.lock();
    ScrollBox* box = scrollBoxAround(pressed && pressed->stage() ? pressed.get() : hit(press_->start), runsThatWay);
    // With no list to drag, a press that has moved 20 is still a click, and one that has moved 40
    // is not.
    if (!box && moved.length() < kClickSlop) return;
    press_->dragged = refTo(box);
    press_->isClick = false;
    showPress(false);
}

void Input::pointerUp(Vec2 point) {
    // The final point may itself turn the press into a drag, so it is handled before isClick is
    // read.
    pointerMove(point);
    if (!press_) return;
    // Locked before pointerCancel discards the press, and held so that the target lives through
    // its own click.
    const WidgetRef target = press_->isClick ? press_->target.lock() : nullptr;
    pointerCancel();
    // What has come to cover the control, or has taken it away, since the finger went down cancels the click.
    if (target && target.get() == clickTarget(point)) stage_.errors().run([&] { target->click(); });
}

void Input::pointerCancel() {
    if (!press_) return;
    showPress(false);
    if (const auto box = press_->dragged.lock()) box->release();
    press_.reset();
}

void Input::showPress(bool pressed) {
    setPressed(press_->hit, pressed);
    setPressed(press_->target, pressed);
}

void Input::wheel(Vec2 point, float notches) {
    const auto box = refTo(scrollBoxAround(hit(point), [](const ScrollBox&) { return true; }));
    if (box) stage_.errors().run([&] { box->setScroll(box->scroll() - notches * kWheelStep); });
}

// A hidden field gets no input, but it stays in focus_ and has the keyboard again once it is
// shown.
std::shared_ptr<TextInput> Input::focus() const {
    auto field = focus_.lock();
    return field && field->shown() ? field : nullptr;
}

void Input::setFocus(TextInput* field) {
    // Reads focus_ rather than focus(), so that a hidden field is also told that it has lost the
    // keyboard.
    const auto previous = focus_.lock();
    if (previous.get() == field) return;
    if (previous) previous->setFocused(false);
    focus_ = refTo(field);
    if (field) field->setFocused(true);
}

void Input::text(std::string_view typed) {
    if (const auto field = focus()) stage_.errors().run([&] { field->insert(typed); });
}

void Input::composition(std::string_view text) {
    if (const auto field = focus()) field->setComposition(text);
}

bool Input::key(Key key) {
    const auto field = focus();
    if (!field) return false;
    // The focus goes before the key is handled, so whatever the key sets off finds the field
    // already without it. The local pointer keeps the field alive until then.
    if (key == Key::escape || (key == Key::enter && !field->style().wraps)) setFocus(nullptr);
    stage_.errors().run([&] { field->press(key); });
    return true;
}

std::optional<Rect> Input::typingArea() const {
    const auto field = focus();
    return field ? std::optional(field->worldBounds()) : std::nullopt;
}

}  // namespace lair::ui
