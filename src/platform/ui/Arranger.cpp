/*
 * Works out the size and place of child widgets. wrapChildren tells how much room the children of
 * a box need, and placeChildren moves and sizes them, both from the same plan, so that the two
 * agree. Children in a flow get a Slot each in that plan, which moves nothing by itself; the
 * others go one by one through placeLoose. Both ways end in moveTo and then fit, which lets a
 * changed widget arrange itself. An empty width or height in a constraint is one that nobody
 * imposes, and is left to the widget's natural size.
 */
#include "platform/ui/Arranger.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>
#include <vector>

#include "platform/scene/Stage.h"

namespace lair::ui {

namespace {

using Room = std::optional<float>;

/// The margin that a position stands for where the parent does the placing.
float margin(const std::optional<Length>& length, Room room) {
    // A flexible length counts as no margin, and one in an unknown room is worked out as if the
    // room were 0.
    return length && !length->flexible ? length->within(room.value_or(0)) : 0;
}

float margins(const Span& span, Room room) {
    return margin(span.start, room) + margin(span.end, room);
}

Room fixedSize(const Span& span, Room room) {
    // A fraction of an unknown room is no size at all. Returning nothing lets the natural size
    // stand in, where a 0 would make the widget vanish.
    if (!span.size || span.size->flexible || (span.size->fraction != 0 && !room)) return std::nullopt;
    return std::max(0.0F, span.size->within(room.value_or(0)));
}

bool wantsAllRoom(const Span& span, bool stretchedByDefault) {
    // A size that is given decides alone; the default and `hugs` matter only without one.
    return span.size ? span.size->flexible : stretchedByDefault && !span.hugs;
}

Room imposedSize(const Span& span, Room room, bool stretchedByDefault) {
    // Being held at both ends outranks a size of its own: in a room of 200 with margins of 10 and
    // 30 the size is 160. Margins wider than the room give 0.
    if (room && ((span.start && span.end) || wantsAllRoom(span, stretchedByDefault))) {
        return std::max(0.0F, *room - margins(span, room));
    }
    return fixedSize(span, room);
}

/// Where the near edge lies in the room.
float edge(const Span& span, float room, float size, Align otherwise) {
    // A flexible start centres the box and shifts it by its units: size 40 in a room of 100 with 5
    // units lies at 35. It is tested first, so an end given as well has no say here.
    if (span.start && span.start->flexible) return (room - size) / 2 + span.start->units;
    if (span.start) return span.start->within(room);
    if (span.end) return room - span.end->within(room) - size;
    return aligned(otherwise, room - size);
}

/// Where the anchor lies in the room. A plain start places the anchor itself; all else places the box.
float anchorPosition(const Span& span, float room, float size, float anchor) {
    // With room 100, size 40 and anchor 0.5, a start of 10 alone puts the anchor at 10. Given an
    // end too, the box's edge is at 10 and the anchor at 30.
    const bool placesBox = span.end || (span.start && span.start->flexible);
    return edge(span, room, size, Align::start) + (placesBox ? anchor * size : 0);
}

/// Lets one piece of code lay out both rows and columns.
struct Axes {
    bool row;

    const Span& along(const Widget& w) const { return row ? w.placement().horizontal : w.placement().vertical; }
    const Span& across(const Widget& w) const { return row ? w.placement().vertical : w.placement().horizontal; }
    // Yields a reference into a Size or a Constraint, so that planLine can assign through it as
    // well as read.
    template <class Box>
    auto& length(Box& box) const {
        return row ? box.width : box.height;
    }
    template <class Box>
    auto& breadth(Box& box) const {
        return row ? box.height : box.width;
    }
    Vec2 point(float along, float across) const { return row ? Vec2{along, across} : Vec2{across, along}; }
};

}  // namespace

// What a plan settles for one child. One that takes no room is still measured and placed, but adds
// nothing to the extent and does not push the next one on. The corner is relative to the inside of
// the padding.
struct Arranger::Slot {
    Widget* child;
    bool takesRoom;
    Constraint constraint;
    Size size;
    Vec2 corner;
};

struct Arranger::Plan {
    std::vector<Slot> slots;
    Size extent;
};

// The height gets no room, so a fraction of it stays open here. planLine sets the length along its
// line afterwards, while planGrid leaves it to the natural height.
Constraint Arranger::inColumn(const Widget& child, Room width) {
    return {imposedSize(child.placement_.horizontal, width, true), fixedSize(child.placement_.vertical, {})};
}

// Across a row only greedy children are stretched by default, unlike in a column, where all are.
Constraint Arranger::inRow(const Widget& child, Room height) {
    return {fixedSize(child.placement_.horizontal, {}),
            imposedSize(child.placement_.vertical, height, child.sizing() == Sizing::greedy)};
}

// Splits the managed children in two groups: those the flow lines up, and the loose ones, which
// are the free children or, in a box without a flow, all of them. The view is lazy and walks the
// live list, so the list must not change meanwhile.
auto Arranger::managedChildren(const Widget& box, bool flowing) {
    const auto counts = [&box, flowing](const scene::NodeRef& node) {
        const Widget* child = Widget::of(node.get());
        return child && child->managed_ && flowing == (box.flow_.kind != Flow::Kind::none && !child->placement_.free);
    };
    // The filter has seen that each is a widget.
    const auto asWidget = [](const scene::NodeRef& node) { return static_cast<Widget*>(node.get()); };
    return box.children() | std::views::filter(counts) | std::views::transform(asWidget);
}

// Whether a box without a size of its own has a use for spare room on this axis: to justify its
// line, or for a child that is flexible, fractional, greedy or, by recursion, shares out room
// itself. whenLoose then stretches such a box instead of shrinking it to its content.
bool Arranger::sharesOut(const Widget& box, Span Placement::*axis) {
    if (box.flow_.kind == Flow::Kind::none || (box.placement_.*axis).size) return false;
    const bool runsThisWay = (box.flow_.kind == Flow::Kind::row) == (axis == &Placement::horizontal);
    if (runsThisWay && box.flow_.justify != Align::start) return true;
    return std::ranges::any_of(managedChildren(box, true), [axis](const Widget* child) {
        const auto& size = (child->placement_.*axis).size;
        return size ? size->flexible || size->fraction != 0
                    : child->sizing() == Sizing::greedy || sharesOut(*child, axis);
    });
}

Constraint Arranger::whenLoose(const Widget& child, const Constraint& room) {
    const auto fills = [&](Span Placement::*axis) {
        return child.sizing() != Sizing::content || sharesOut(child, axis);
    };
    return {imposedSize(child.placement_.horizontal, room.width, fills(&Placement::horizontal)),
            imposedSize(child.placement_.vertical, room.height, fills(&Placement::vertical))};
}

// An imposed side wins over the natural one, and with both imposed the widget is not asked at all.
Size Arranger::measure(const Widget& widget, const Constraint& constraint) {
    if (constraint.width && constraint.height) return {*constraint.width, *constraint.height};
    const Size natural = widget.naturalSize(constraint);
    return {constraint.width.value_or(natural.width), constraint.height.value_or(natural.height)};
}

Arranger::Plan Arranger::plan(const Widget& box, const Constraint& room) {
    return box.flow_.kind == Flow::Kind::grid ? planGrid(box, room) : planLine(box, room);
}

// Measures in two passes, then places. In a length of 300 with gaps of 10, one child of 80 and two
// flexible ones without margins use 80 + 20 = 100, and the spare 200 gives each flexible one 100.
// Without a known length no child counts as flexible.
Arranger::Plan Arranger::planLine(const Widget& box, const Constraint& room) {
    const Flow& flow = box.flow_;
    const Axes axes{flow.kind == Flow::Kind::row};
    const Room length = axes.length(room);
    const auto isFlexible = [&](const Widget& child) {
        return length && wantsAllRoom(axes.along(child), child.sizing() == Sizing::greedy);
    };

    // Those of a size of their own come first, since the flexible ones share what they leave.
    Plan plan;
    plan.slots.reserve(box.children().size());
    float used = 0;
    int count = 0;
    int flexible = 0;
    for (Widget* child : managedChildren(box, true)) {
        Slot slot{child, child->visible() || flow.keepsHidden};
        slot.constraint = axes.row ? inRow(*child, room.height) : inColumn(*child, room.width);
        axes.length(slot.constraint) = fixedSize(axes.along(*child), length);
        // A flexible child keeps size 0 for now, so that below it adds just its margins to `used`.
        if (!isFlexible(*child)) slot.size = measure(*child, slot.constraint);
        if (slot.takesRoom) {
            used += axes.length(slot.size) + margins(axes.along(*child), length);
            flexible += isFlexible(*child) ? 1 : 0;
            ++count;
        }
        plan.slots.push_back(slot);
    }
    float gap = axes.row ? flow.gapX : flow.gapY;
    used += gap * static_cast<float>(std::max(0, count - 1));
    // An unknown length leaves nothing to spare, and neither does a line that is already too long.
    const float spare = std::max(0.0F, length.value_or(used) - used);
    for (Slot& slot : plan.slots) {
        if (isFlexible(*slot.child)) {
            // The count leaves out children that take no room, so it can be 0 here when the one
            // flexible child is hidden. The max keeps that from dividing by zero.
            axes.length(slot.constraint) = spare / static_cast<float>(std::max(1, flexible));
            slot.size = measure(*slot.child, slot.constraint);
        }
        if (!slot.takesRoom) continue;
        const float breadth = axes.breadth(slot.size) + margins(axes.across(*slot.child), axes.breadth(room));
        axes.breadth(plan.extent) = std::max(axes.breadth(plan.extent), breadth);
    }
    axes.length(plan.extent) = flexible > 0 ? used + spare : used;

    // Flexible children have taken the spare room, so there is none left to justify with.
    // Otherwise `spread` widens the gaps: 60 to spare among three children adds 30 to each of the
    // two.
    float cursor = flexible > 0 ? 0 : aligned(flow.justify, spare);
    if (flow.justify == Align::spread && flexible == 0 && count > 1) gap += spare / static_cast<float>(count - 1);
    // With an open breadth the children are aligned within the broadest of them, margins included.
    const float breadth = axes.breadth(room).value_or(axes.breadth(plan.extent));
    const Align items = flow.items.value_or(axes.row ? Align::centre : Align::start);
    for (Slot& slot : plan.slots) {
        const Span& along = axes.along(*slot.child);
        slot.corner = axes.point(cursor + margin(along.start, length),
                                 edge(axes.across(*slot.child), breadth, axes.breadth(slot.size), items));
        if (slot.takesRoom) cursor += axes.length(slot.size) + margins(along, length) + gap;
    }
    return plan;
}

Arranger::Plan Arranger::planGrid(const Widget& box, const Constraint& room) {
    const Flow& flow = box.flow_;
    const auto columns = static_cast<float>(flow.columns);
    const float gaps = flow.gapX * (columns - 1);
    // A width of 320 with three columns and gaps of 10 makes cells of (320 - 20) / 3 = 100. With
    // an open width the widest child sets the cell, hidden ones included.
    const Room share = room.width ? Room((*room.width - gaps) / columns) : std::nullopt;

    Plan plan;
    plan.slots.reserve(box.children().size());
    float widest = 0;
    for (Widget* child : managedChildren(box, true)) {
        const Constraint constraint = inColumn(*child, share);
        plan.slots.push_back({child, child->visible() || flow.keepsHidden, constraint, measure(*child, constraint)});
        widest = std::max(widest, plan.slots.back().size.width);
    }
    const float cell = share.value_or(widest);
    plan.extent.width = cell * columns + gaps;

    int column = 0;
    float top = 0;
    for (Slot& slot : plan.slots) {
        const float inCell =
            edge(slot.child->placement_.horizontal, cell, slot.size.width, flow.items.value_or(Align::centre));
        slot.corner = {static_cast<float>(column) * (cell + flow.gapX) + inCell, top};
        // A child that takes no room lies in the next free cell without using it up.
        if (!slot.takesRoom) continue;
        plan.extent.height = std::max(plan.extent.height, top + slot.size.height);
        column = (column + 1) % flow.columns;
        // The extent reaches down to the lowest child so far, so a first row with heights 40 and
        // 50 and a gap of 5 starts the second at 55.
        if (column == 0) top = plan.extent.height + flow.gapY;
    }
    return plan;
}

Size Arranger::extentOfLooseChildren(const Widget& box, const Constraint& room) {
    Size extent;
    for (const Widget* child : managedChildren(box, false)) {
        const Placement& placement = child->placement_;
        // Free children are in this group too, but must not make the box grow.
        if (placement.free) continue;
        const Size size = measure(*child, whenLoose(*child, room));
        extent.width = std::max(extent.width, size.width + margins(placement.horizontal, room.width));
        extent.height = std::max(extent.height, size.height + margins(placement.vertical, room.height));
    }
    return extent;
}

// The padding is taken off before the children are measured and added back to what they need. In a
// box with a flow, the loose children have no part in its size.
Size Arranger::wrapChildren(const Widget& box, const Constraint& constraint) {
    const Insets& padding = box.flow_.padding;
    const Constraint room = constraint.inside(padding);
    const Size extent = box.flow_.kind == Flow::Kind::none ? extentOfLooseChildren(box, room) : plan(box, room).extent;
    return {extent.width + padding.left + padding.right, extent.height + padding.top + padding.bottom};
}

void Arranger::placeChildren(Widget& box, Vec2 shift) {
    if (box.children().empty()) return;
    // Placing a child runs its own layout, which must not pull the list from under this loop. The children are noted
    // first, on the stack unless there are many.
    constexpr std::size_t kUsually = 32;
    std::array<Widget*, kUsually> few{};
    std::vector<Widget*> many;
    std::size_t count = 0;
    for (Widget* child : managedChildren(box, false)) {
        // True once, when the 33rd child comes: the 32 noted so far move over, and `many` then
        // holds the full list in order.
        if (count == kUsually) many.assign(few.begin(), few.end());
        if (count < kUsually) {
            few[count] = child;
        } else {
            many.push_back(child);
        }
        ++count;
    }
    for (Widget* child : many.empty() ? std::span(few).first(count) : std::span(many)) placeLoose(*child, box);
    if (box.flow_.kind == Flow::Kind::none) return;

    const Insets& padding = box.flow_.padding;
    const Vec2 origin = shift + Vec2{padding.left, padding.top};
    // The slots are a list of the plan's own, so the loop does not depend on the box's children
    // while fit runs their layouts.
    for (const Slot& slot : plan(box, box.constraint_.inside(padding)).slots) {
        const Vec2 anchor = slot.child->anchor();
        // moveTo expects the place of the anchor, not of the corner: anchor 0.5 in a width of 40
        // adds 20.
        moveTo(*slot.child, origin + slot.corner + Vec2{anchor.x * slot.size.width, anchor.y * slot.size.height});
        fit(*slot.child, slot.constraint, slot.size);
    }
}

// Places the one widget alone when nothing else can depend on it: it is free, or its box has both
// sides imposed and no flow. Otherwise its change may move its siblings or resize the box, which
// then has to lay itself out again. A widget without a managing box is placed on the whole design
// area.
void Arranger::placeAgain(Widget& widget) {
    Widget* box = widget.managed_ ? widget.parentWidget() : nullptr;
    if (!box) return placeLoose(widget, Rect{0, 0, scene::kDesignSize.width, scene::kDesignSize.height});

    const bool boxIsFixed = box->constraint_.width && box->constraint_.height;
    const bool leavesOthersAlone = widget.placement_.free || (boxIsFixed && box->flow_.kind == Flow::Kind::none);
    if (leavesOthersAlone) return placeLoose(widget, *box);
    box->relayout();
}

void Arranger::placeLoose(Widget& child, const Widget& box) {
    // A free child is measured and placed against the full box, the others against its content
    // area.
    placeLoose(child, child.placement_.free ? Rect{0, 0, box.size().width, box.size().height} : box.contentArea());
}

// The size must be known before the position, since an end or a centred start counts back from it.
void Arranger::placeLoose(Widget& child, Rect area) {
    const Constraint constraint = whenLoose(child, {area.width, area.height});
    const Size size = measure(child, constraint);
    const Placement& placement = child.placement_;
    moveTo(child, {area.x + anchorPosition(placement.horizontal, area.width, size.width, child.anchor().x),
                   area.y + anchorPosition(placement.vertical, area.height, size.height, child.anchor().y)});
    fit(child, constraint, size);
}

// Skips the widget's own layout when size and constraint are as before and nothing asked for it.
// The constraint is compared too, because the same size may now be imposed where it was natural,
// and placeChildren and placeAgain read it.
void Arranger::fit(Widget& widget, const Constraint& constraint, Size size) {
    const bool changed = widget.needsArranging_ || size != widget.size() || constraint != widget.constraint_;
    widget.assembling_ = false;
    // Cleared before arrange, so that a request made while that runs is not wiped out.
    widget.needsArranging_ = false;
    if (!changed) return;
    widget.constraint_ = constraint;
    // Raised just around setSize, so that the widget can tell a size that comes from here from one
    // set by other code.
    widget.beingFitted_ = true;
    widget.setSize(size);
    widget.beingFitted_ = false;
    widget.arrange();
}

void Arranger::moveTo(Widget& widget, Vec2 position) {
    // A widget that no box manages and that asks for no place stays wherever code has put it.
    if (!widget.managed_ && !widget.placedAt_) widget.placedAt_ = Vec2{};
    // Compares with the place given last time, not with where the widget is now. One that other
    // code has moved since stays there until its layout yields a different place.
    if (std::exchange(widget.placedAt_, position) != position) widget.setPosition(position);
}

}  // namespace lair::ui
