#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"

namespace lair::scene {
class Stage;
}

namespace lair::ui {

class ScrollBox;
class TextInput;
class Widget;

enum class Key : std::uint8_t { backspace, erase, left, right, home, end, enter, escape };

/// Turns what a finger, a mouse and a keyboard do into presses, drags and typing on the stage's widgets. Points are
/// on the design screen. Whatever this sets off runs under the error trap.
class Input {
public:
    explicit Input(scene::Stage& stage) : stage_(stage) {}

    void pointerDown(Vec2 point);
    /// Does nothing while the pointer is up.
    void pointerMove(Vec2 point);
    void pointerUp(Vec2 point);
    /// Ends a press without a click.
    void pointerCancel();
    /// Positive notches scroll towards the start, as a wheel turned away from the player does.
    void wheel(Vec2 point, float notches);

    /// Committed text, typed or pasted.
    void text(std::string_view typed);
    /// The input method's text so far; empty when it has ended.
    void composition(std::string_view text);
    /// Tells whether a text field took the key. Escape only makes the field give up the keyboard.
    bool key(Key key);
    /// Where the field that has the keyboard lies; nothing when there is none, and text input should be off.
    std::optional<Rect> typingArea() const;

    /// The widget in front at which a press on this point stops, or null.
    Widget* hit(Vec2 point) const;
    /// The widget that a click on this point would go to, or null.
    Widget* clickTarget(Vec2 point) const;

private:
    struct Press {
        Vec2 start;
        Vec2 last;
        std::weak_ptr<Widget> hit;
        std::weak_ptr<Widget> target;
        std::weak_ptr<ScrollBox> dragged;
        bool isClick = true;
    };

    std::shared_ptr<TextInput> focus() const;
    void setFocus(TextInput* field);
    void watchForDrag(Vec2 point);
    void showPress(bool pressed);

    scene::Stage& stage_;
    std::optional<Press> press_;
    std::weak_ptr<TextInput> focus_;
};

}  // namespace lair::ui
