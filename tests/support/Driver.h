#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Input.h"
#include "platform/ui/Widget.h"

namespace lair::ui {
class List;
}

namespace lair::test {

/// What the player wanted to do could not be done.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays as a finger does: it finds a control on the stage, presses it through real hit-testing, and throws
/// `DriverError` when the control is missing, hidden, covered or off screen.
///
/// A control is given by its name or by a path such as "petList.btnBat", in which each name lies anywhere inside the
/// one before. Of several that match, the foremost that the finger can reach is meant. Every gesture is followed by
/// one frame.
class Driver {
public:
    /// Advances the whole game by one frame of so many seconds.
    using Step = std::function<void(double seconds)>;
    static constexpr double kFrame = 1.0 / 60;

    /// Without a step function, a frame only updates the stage.
    Driver(scene::Stage& stage, ui::Input& input, Step step = {});

    // Gestures. A control that is scrolled out of view is scrolled to first.

    void press(std::string_view path);
    void press(ui::Widget& control);
    /// Presses the control that shows this text.
    void pressText(std::string_view text);
    /// Presses a list's row, or a control in it. The row is the first with this custom data, or showing this text.
    void pressRow(std::string_view list, const ui::CustomData& data, std::string_view control = {});
    void pressRowWithText(std::string_view list, std::string_view text, std::string_view control = {});
    void pressRowAt(std::string_view list, Int index, std::string_view control = {});
    void tap(Vec2 point);
    /// Replaces the content of a text field.
    void type(std::string_view path, std::string_view text);
    /// Drags and comes to rest before letting go.
    void drag(Vec2 from, Vec2 to);
    void drag(std::string_view path, Vec2 by);
    void slide(std::string_view path, double value);
    void wheel(std::string_view path, float notches);

    // Looking. Being seen means shown and not clipped away; it may lie behind something else.

    bool sees(std::string_view path) const { return find(path) != nullptr; }
    /// Whether a text that is seen contains this one.
    bool seesText(std::string_view text) const;
    bool canPress(std::string_view path) const;
    /// The control if it is seen, or null.
    ui::Widget* find(std::string_view path) const;
    /// The control, which must be seen.
    ui::Widget& get(std::string_view path) const;
    /// The text of a control that must be seen, without markup.
    std::string text(std::string_view path) const;
    /// Every text that is seen, back to front: on the whole stage, or inside one widget.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(const ui::Widget& within) const;
    /// Every control that a press would reach now: what responds to a click, and the fields and sliders.
    std::vector<ui::Widget*> pressable() const;
    /// Scrolls a list to a row and gives it.
    ui::Widget& row(std::string_view list, const ui::CustomData& data);
    ui::Widget& rowWithText(std::string_view list, std::string_view text);
    ui::Widget& rowAt(std::string_view list, Int index);

    // Virtual time.

    void frame() { step_(kFrame); }
    void wait(double seconds, double frameSeconds = 0.05);
    /// Throws when the condition has not come true within the time.
    void waitUntil(const std::function<bool()>& condition, double atMostSeconds = 10);

private:
    std::vector<ui::Widget*> matches(std::string_view path, const scene::Node& root) const;
    std::optional<Vec2> pointOn(const ui::Widget& control) const;
    std::optional<Vec2> scrollToPointOn(ui::Widget& control) const;
    /// The first of the controls that the finger can get to, and where.
    std::pair<ui::Widget*, Vec2> reach(const std::vector<ui::Widget*>& controls, std::string_view what) const;
    std::vector<std::string> textsBelow(const scene::Node& root) const;
    void pressIn(ui::Widget& row, std::string_view control);
    ui::List& listNamed(std::string_view path) const;
    ui::Widget& seekRow(std::string_view list, const std::function<bool(ui::Widget&)>& wanted);

    scene::Stage& stage_;
    ui::Input& input_;
    Step step_;
};

}  // namespace lair::test
