/*
 * Drives a user interface as a finger and a keyboard would. A dotted path, a text or a list row is
 * turned into candidate widgets, a point is sought where the input really reaches one of them, and
 * the gesture is sent there, followed by a frame. Controls that are hidden, covered or off screen
 * are therefore refused with a reason instead of being triggered directly. Time is virtual and
 * moves on through the step function, which by default updates the stage.
 */
#include "support/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "platform/core/Utf8.h"
#include "platform/scene/Stage.h"
#include "platform/ui/List.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Values.h"

namespace lair::test {

namespace {

using ui::Widget;
using Widgets = std::vector<Widget*>;

/// The widgets below a node, back to front.
void collect(const scene::Node& node, bool hiddenToo, Widgets& found) {
    // A parent comes before its children, and nodes that are not widgets are still searched.
    // Unless hidden ones are wanted, an invisible node cuts off everything below it.
    for (const scene::NodeRef& child : node.children()) {
        if (!hiddenToo && !child->visible()) continue;
        if (auto* widget = dynamic_cast<Widget*>(child.get())) found.push_back(widget);
        collect(*child, hiddenToo, found);
    }
}

// The node itself is not included, so callers who care about it must check it separately.
Widgets visibleBelow(const scene::Node& node) {
    Widgets found;
    collect(node, false, found);
    return found;
}

// Rectangles that lie apart give a negative width or height, which seenArea relies on to tell them
// from ones that touch.
Rect overlap(Rect a, Rect b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

/// What the screen and the lists around it leave of a widget; nothing when that is not even an edge.
std::optional<Rect> seenArea(const Widget& widget) {
    if (!widget.shown()) return std::nullopt;
    Rect area = overlap(widget.worldBounds(), {0, 0, scene::kDesignSize.width, scene::kDesignSize.height});
    for (const scene::Node* above = widget.parent(); above; above = above->parent()) {
        // Only ancestors that clip can take anything away; a child may stick out of the others and
        // still be seen.
        if (above->clipsChildren()) area = overlap(area, above->worldBounds());
    }
    // Zero is allowed: in a list that ends at x = 100, a widget starting at 100 has width 0 and
    // counts as seen, one starting at 120 has -20 and does not.
    return area.width >= 0 && area.height >= 0 ? std::optional(area) : std::nullopt;
}

// A node counts as within itself, and a null node as within nothing.
bool isWithin(const scene::Node* node, const scene::Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

bool shows(const Widget& widget, std::string_view text) {
    // Widgets other than labels show no text here. A part of the label's text is enough for a
    // match.
    const auto* label = dynamic_cast<const ui::Label*>(&widget);
    return label && label->shownText().find(text) != std::string::npos;
}

}  // namespace

Driver::Driver(scene::Stage& stage, ui::Input& input, Step step)
    : stage_(stage), input_(input), step_(std::move(step)) {
    // Holds the stage by reference, so the stage must outlive the driver.
    if (!step_) step_ = [&stage](double seconds) { stage.update(seconds); };
}

// Finding.

Widgets Driver::matches(std::string_view path, const scene::Node& root) const {
    // The last name must be the widget's own, the others are looked for among its ancestors from
    // the inside out, and levels may be skipped: "LvUpPanle.btn1" finds a btn1 at any depth below
    // LvUpPanle. The climb does not stop at root, so a path may also name ancestors above it.
    const auto names = ui::values::split(path, '.');
    const auto isMatch = [&](const Widget* widget) {
        if (widget->name() != names.back()) return false;
        auto wanted = names.rbegin() + 1;
        for (const scene::Node* above = widget->parent(); above && wanted != names.rend(); above = above->parent()) {
            if (above->name() == *wanted) ++wanted;
        }
        return wanted == names.rend();
    };
    Widgets found;
    // Hidden widgets are collected too, which lets reach() tell a hidden control from one that
    // does not exist.
    collect(root, true, found);
    std::erase_if(found, std::not_fn(isMatch));
    // Turns the drawing order round, so that the frontmost match comes first.
    std::ranges::reverse(found);
    return found;
}

std::optional<Vec2> Driver::pointOn(const Widget& control) const {
    const auto area = seenArea(control);
    if (!area) return std::nullopt;
    // The centre comes first; a finger also finds the rest of a control whose centre holds another.
    for (const Vec2 spot : {Vec2{0.5, 0.5}, {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.1}, {0.5, 0.9}, {0.03, 0.03}}) {
        const Vec2 point{area->x + area->width * spot.x, area->y + area->height * spot.y};
        const Widget* hit = input_.hit(point);
        const Widget* target = input_.clickTarget(point);
        // A control that takes clicks must be the very one that would receive the click. For any
        // other it is enough that the finger lands on it or inside it, or that it lies within the
        // clickable widget that was hit, as a label does on its button.
        if (control.respondsToClick()) {
            if (target == &control) return point;
        } else if (isWithin(hit, control) || (target && hit == target && isWithin(&control, *target))) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::scrollToPointOn(Widget& control) const {
    if (!control.shown()) return std::nullopt;
    // Goes from the innermost scroll box outwards, as a box may itself lie in another that has to
    // move. The scroll positions stay changed.
    for (Widget* above = control.parentWidget(); above; above = above->parentWidget()) {
        if (auto* box = dynamic_cast<ui::ScrollBox*>(above)) box->reveal(control);
    }
    return pointOn(control);
}

Widget* Driver::find(std::string_view path) const {
    Widgets seen = matches(path, stage_.scene());
    // Being seen means lying on screen and within the lists; a widget that another covers is still
    // found.
    std::erase_if(seen, [](const Widget* widget) { return !seenArea(*widget); });
    return seen.empty() ? nullptr : seen.front();
}

Widget& Driver::get(std::string_view path) const {
    Widget* found = find(path);
    if (!found) throw DriverError(fmt::format("\"{}\" is not to be seen", path));
    return *found;
}

// Does not scroll, whereas press() does. A row outside its list's view can give false here and
// still be pressed.
bool Driver::canPress(std::string_view path) const {
    return std::ranges::any_of(matches(path, stage_.scene()),
                               [this](Widget* each) { return pointOn(*each).has_value(); });
}

Widgets Driver::pressable() const {
    Widgets controls = visibleBelow(stage_.scene());
    // Sliders and text fields are added because they take the finger without responding to clicks.
    const auto takesPresses = [](const Widget* each) {
        return each->respondsToClick() || dynamic_cast<const ui::Slider*>(each) ||
               dynamic_cast<const ui::TextInput*>(each);
    };
    std::erase_if(controls, [&](const Widget* each) { return !takesPresses(each) || !pointOn(*each); });
    return controls;
}

// Reading.

std::string Driver::text(std::string_view path) const {
    return ui::withoutMarkup(get(path).text());
}

std::vector<std::string> Driver::textsBelow(const scene::Node& root) const {
    std::vector<std::string> found;
    for (const Widget* widget : visibleBelow(root)) {
        const auto* label = dynamic_cast<const ui::Label*>(widget);
        // Labels that are empty or out of view are left out. The others come back to front.
        if (label && !label->shownText().empty() && seenArea(*label)) found.push_back(label->shownText());
    }
    return found;
}

std::vector<std::string> Driver::texts() const {
    return textsBelow(stage_.scene());
}

std::vector<std::string> Driver::texts(const Widget& within) const {
    return textsBelow(within);
}

bool Driver::seesText(std::string_view text) const {
    // A label covered by another window still counts, since the check is on its area and not on
    // what a finger would hit.
    return std::ranges::any_of(visibleBelow(stage_.scene()),
                               [text](const Widget* each) { return shows(*each, text) && seenArea(*each); });
}

// Pressing.

void Driver::tap(Vec2 point) {
    // Down and up happen within one frame at one point, so the gesture cannot turn into a drag.
    input_.pointerDown(point);
    input_.pointerUp(point);
    frame();
}

// Controls are tried in the given order, first where they are and then by scrolling, so one that
// is reachable now wins over an earlier one that would have to be scrolled to. On failure the
// reasons are checked from the broadest to the narrowest, and the error names the first that
// applies.
std::pair<Widget*, Vec2> Driver::reach(const Widgets& controls, std::string_view what) const {
    for (Widget* control : controls) {
        if (const auto point = pointOn(*control)) return {control, *point};
    }
    for (Widget* control : controls) {
        if (const auto point = scrollToPointOn(*control)) return {control, *point};
    }
    const auto refusal = [what](std::string_view why) {
        return DriverError(fmt::format("cannot press \"{}\": {}", what, why));
    };
    if (controls.empty()) throw refusal("there is no such control");
    const auto shown = std::ranges::find_if(controls, &Widget::shown);
    if (shown == controls.end()) throw refusal("it is hidden");
    const auto area = seenArea(**shown);
    if (!area) throw refusal("it is off screen");
    // Names what lies at the centre of the seen part, usually the quickest hint at a window left
    // open.
    const Widget* hit = input_.hit(area->centre());
    throw refusal(hit ? fmt::format("it is covered or takes no presses; the finger lands on \"{}\"", hit->path())
                      : "it takes no presses");
}

void Driver::press(std::string_view path) {
    tap(reach(matches(path, stage_.scene()), path).second);
}

void Driver::press(Widget& control) {
    tap(reach({&control}, control.path()).second);
}

void Driver::pressText(std::string_view text) {
    Widgets labels = visibleBelow(stage_.scene());
    std::erase_if(labels, [text](const Widget* each) { return !shows(*each, text); });
    std::ranges::reverse(labels);
    // "确定" on a button goes before the same word in the question above it.
    std::ranges::stable_partition(labels, [text](Widget* each) { return each->as<ui::Label>().shownText() == text; });
    tap(reach(labels, text).second);
}

// Lists.

ui::List& Driver::listNamed(std::string_view path) const {
    auto* list = dynamic_cast<ui::List*>(&get(path));
    if (!list) throw DriverError(fmt::format("\"{}\" is not a list", path));
    return *list;
}

Widget& Driver::rowAt(std::string_view path, Int index) {
    ui::List& list = listNamed(path);
    if (index < 0 || index >= list.count()) {
        throw DriverError(fmt::format("\"{}\" has {} rows, and none at {}", path, list.count(), index));
    }
    // A list may not have a widget for a row out of view; scrolling there makes it. The row is
    // then fetched again after each move instead of being kept.
    if (!list.row(index)) list.scrollTo(index);
    list.reveal(*list.row(index));
    return *list.row(index);
}

// Goes through the rows from the top and scrolls only where a row has no widget yet, so a long
// list is visited in part or in full. The predicate gets the live row.
Widget& Driver::seekRow(std::string_view path, const std::function<bool(Widget&)>& wanted) {
    ui::List& list = listNamed(path);
    const float before = list.scroll();
    for (Int index = 0; index < list.count(); ++index) {
        if (!list.row(index)) list.scrollTo(index);
        if (!wanted(*list.row(index))) continue;
        // Returns to the old position first, so that rowAt() moves the list no further than the
        // row requires.
        list.setScroll(before);
        return rowAt(path, index);
    }
    list.setScroll(before);
    throw DriverError(fmt::format("none of the {} rows of \"{}\" is the one wanted", list.count(), path));
}

Widget& Driver::row(std::string_view list, const ui::CustomData& data) {
    // Rows are told apart by their custom data, which stays right when the list is sorted
    // differently.
    return seekRow(list, [&](const Widget& row) { return row.data() == data; });
}

Widget& Driver::rowWithText(std::string_view list, std::string_view text) {
    return seekRow(list, [text](const Widget& row) {
        const auto showsIt = [text](const Widget* each) { return shows(*each, text); };
        // The row may itself be the label, and visibleBelow() leaves out its root.
        return showsIt(&row) || std::ranges::any_of(visibleBelow(row), showsIt);
    });
}

void Driver::pressIn(Widget& row, std::string_view control) {
    // Without a control the row itself is pressed; otherwise the control is sought within this
    // row, so equal names in other rows do not interfere.
    control.empty() ? press(row) : tap(reach(matches(control, row), control).second);
}

void Driver::pressRow(std::string_view list, const ui::CustomData& data, std::string_view control) {
    pressIn(row(list, data), control);
}

void Driver::pressRowWithText(std::string_view list, std::string_view text, std::string_view control) {
    pressIn(rowWithText(list, text), control);
}

void Driver::pressRowAt(std::string_view list, Int index, std::string_view control) {
    pressIn(rowAt(list, index), control);
}

// Typing and dragging.

void Driver::type(std::string_view path, std::string_view text) {
    const Vec2 point = reach(matches(path, stage_.scene()), path).second;
    // Checks what the finger hits, not what the path names, so a path to a frame around the field
    // works as well.
    const auto* field = dynamic_cast<ui::TextInput*>(input_.hit(point));
    if (!field) throw DriverError(fmt::format("\"{}\" is not a text field", path));
    // Counted in characters, not bytes: "岛主" has six bytes but needs two backspaces.
    const std::size_t length = utf8::length(field->text());
    tap(point);
    // From the end, the backspaces reach the whole old text wherever the tap has put the cursor.
    input_.key(ui::Key::end);
    for (std::size_t i = 0; i < length; ++i) input_.key(ui::Key::backspace);
    input_.text(text);
    input_.key(ui::Key::escape);
    frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    constexpr double kRestSeconds = 0.3;
    input_.pointerDown(from);
    for (int move = 1; move <= kMoves; ++move) {
        // Computed from the start at each move, so errors do not add up: from 0 to 80 the finger
        // stops at 10, 20 and so on, and exactly at the end.
        input_.pointerMove(from + (to - from) * (static_cast<float>(move) / kMoves));
        frame();
    }
    // The finger rests before it lifts, so that the release does not follow straight on a
    // movement.
    wait(kRestSeconds);
    input_.pointerUp(to);
    frame();
}

void Driver::drag(std::string_view path, Vec2 by) {
    // The starting point is where the control can be reached, which need not be its centre.
    const Vec2 from = reach(matches(path, stage_.scene()), path).second;
    drag(from, from + by);
}

void Driver::slide(std::string_view path, double value) {
    const auto [control, from] = reach(matches(path, stage_.scene()), path);
    // The finger goes from the reachable point of the slider to the place that stands for the
    // value.
    drag(from, control->as<ui::Slider>().pointOf(value));
}

void Driver::wheel(std::string_view path, float notches) {
    input_.wheel(reach(matches(path, stage_.scene()), path).second, notches);
    frame();
}

// Virtual time.

void Driver::wait(double seconds, double frameSeconds) {
    constexpr double kNoTime = 1e-9;
    // The last step is shorter if need be: 0.25 seconds in frames of 0.1 give 0.1, 0.1 and 0.05.
    // The small threshold absorbs rounding: 1 less ten times 0.1 leaves about 1.4e-16, which would
    // cause an eleventh step. frameSeconds must be positive, or the loop does not end.
    for (; seconds > kNoTime; seconds -= frameSeconds) step_(std::min(seconds, frameSeconds));
}

void Driver::waitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    constexpr double kStep = 0.05;
    // The condition is checked before time moves, so one that already holds costs nothing, and
    // once more after the last step before giving up. With a limit of 0.1 that makes two steps and
    // three checks.
    for (double waited = 0; !condition(); waited += kStep) {
        if (waited >= atMostSeconds) throw DriverError(fmt::format("waited {} seconds in vain", atMostSeconds));
        step_(kStep);
    }
}

}  // namespace lair::test
