#pragma once

#include "platform/ui/Widget.h"

namespace lair::ui {

/// The layout rules. A parent imposes on each child the sizes that the child's placement fixes; the child answers
/// with the rest; then the parent places it. A change is passed upward only as far as boxes that wrap their content.
class Arranger {
public:
    /// What a widget's placement makes of the room it is offered. It is stretched across a column if it has no width.
    static Constraint inColumn(const Widget& child, std::optional<float> width);
    static Constraint inRow(const Widget& child, std::optional<float> height);
    static Size measure(const Widget& widget, const Constraint& constraint);
    /// The size at which a box just holds its children.
    static Size wrapChildren(const Widget& box, const Constraint& constraint);
    /// Sizes and places the children of a box. Those in its row, column or grid are moved by `shift`.
    static void placeChildren(Widget& box, Vec2 shift = {});
    /// Sizes and places a widget whose placement or content has changed. One that no box manages counts from the
    /// screen.
    static void placeAgain(Widget& widget);

private:
    struct Slot;
    struct Plan;

    /// The children that the box places, those in its row, column or grid or the others, without copying the list.
    static auto managedChildren(const Widget& box, bool flowing);
    static Plan plan(const Widget& box, const Constraint& room);
    static Plan planLine(const Widget& box, const Constraint& room);
    static Plan planGrid(const Widget& box, const Constraint& room);
    static Size extentOfLooseChildren(const Widget& box, const Constraint& room);
    /// Whether a row, column or grid has a use for room along an axis, rather than only wrapping its children.
    static bool sharesOut(const Widget& box, Span Placement::*axis);
    static Constraint whenLoose(const Widget& child, const Constraint& room);
    static void placeLoose(Widget& child, Rect area);
    static void placeLoose(Widget& child, const Widget& box);
    static void fit(Widget& widget, const Constraint& constraint, Size size);
    static void moveTo(Widget& widget, Vec2 position);
};

}  // namespace lair::ui
