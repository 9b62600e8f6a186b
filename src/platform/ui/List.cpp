/*
 * Shows entries as rows, either with one child per entry or, when virtual, with just enough live
 * rows to fill the view. In virtual mode setCount only records the number and marks the rows
 * stale; the layout that follows reaches placeContent, which has coverEntries hand the live rows
 * to the entries in view, places them and calls the renderer. All sizes come from grid, which
 * measures a single sample row, so virtual rows share one size.
 */
#include "platform/ui/List.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Errors.h"
#include "platform/ui/Arranger.h"

namespace lair::ui {

/// Where the entries of a virtual list lie: in lines, one after another along the scrolling axis.
struct List::Grid {
    Size row;
    Int perLine;
    Int lines;
    float lead;         ///< From the start of the content to the first line.
    float pitch;        ///< From one line to the next.
    float length;       ///< Of all the content.
    float side;         ///< From the list's side to the first entry of a line.
    float pitchAcross;  ///< From one entry of a line to the next.
};

// Needs sample_, which setCount makes before it records a count above zero. Along means the
// scrolling axis, across the other one.
List::Grid List::grid(const Constraint& constraint) const {
    const Flow& lay = flow();
    const Insets& padding = lay.padding;
    const Constraint room = constraint.inside(padding);
    Grid grid{.perLine = lay.kind == Flow::Kind::grid ? lay.columns : 1};
    // Rounds up, so that 10 entries at 4 to a line take 3 lines.
    grid.lines = (count_ + grid.perLine - 1) / grid.perLine;

    const auto columns = static_cast<float>(grid.perLine);
    auto cell = horizontal() ? room.height : room.width;
    // A breadth of 320 for 3 entries with gaps of 10 leaves cells of 100. Without an imposed
    // breadth there is no cell, and the row's own breadth serves instead.
    if (cell) cell = (*cell - lay.gapX * (columns - 1)) / columns;
    grid.row = Arranger::measure(*sample_,
                                 horizontal() ? Arranger::inRow(*sample_, cell) : Arranger::inColumn(*sample_, cell));

    const float breadth = horizontal() ? grid.row.height : grid.row.width;
    const float gap = horizontal() ? lay.gapX : lay.gapY;
    const float ends = horizontal() ? padding.left + padding.right : padding.top + padding.bottom;
    // At least 1, because placeContent divides by it.
    grid.pitch = std::max(1.0F, (horizontal() ? grid.row.width : grid.row.height) + gap);
    // The last line has no gap after it: 3 lines at a pitch of 110 with a gap of 10 take 320. An
    // empty list would come out negative, hence the floor.
    grid.length = ends + std::max(0.0F, static_cast<float>(grid.lines) * grid.pitch - gap);
    const float spare = std::max(0.0F, (horizontal() ? constraint.width : constraint.height).value_or(0) - grid.length);
    grid.lead = (horizontal() ? padding.left : padding.top) + aligned(lay.justify, spare);
    // A row narrower than its cell is aligned within it, centred unless the flow says otherwise.
    grid.side = (horizontal() ? padding.top : padding.left) +
                aligned(lay.items.value_or(Align::centre), cell.value_or(breadth) - breadth);
    grid.pitchAcross = cell.value_or(breadth) + lay.gapX;
    return grid;
}

void List::setRowFactory(RowFactory factory) {
    // Rows from the former factory must not be reused for the new one.
    clear();
    factory_ = std::move(factory);
    sample_ = factory_();
}

WidgetRef List::makeRow() const {
    if (!factory_) throw Slip(fmt::format("the list \"{}\" has no template for its rows", path()));
    return factory_();
}

// The two modes use children differently, so none is carried over from one to the other.
void List::setVirtual(bool isVirtual) {
    if (isVirtual == virtual_) return;
    clear();
    virtual_ = isVirtual;
}

Widget& List::addRow() {
    return addRow(makeRow());
}

Widget& List::addRow(const WidgetRef& row) {
    setVirtual(false);
    return append(row);
}

void List::setCount(Int count) {
    count = std::max<Int>(0, count);
    if (virtual_) {
        // The layout below measures the sample, so it must exist before the count is above zero.
        if (count > 0 && !sample_) sample_ = makeRow();
        if (count == 0) removeAllChildren();
        count_ = count;
        // The entries may have changed even if their number has not, so the next placeContent
        // draws all the live rows again.
        stale_ = true;
        return relayout();
    }
    while (this->count() > count) children().back()->removeFromParent();
    while (this->count() < count) addRow();
    std::vector<Int> all(count);
    std::iota(all.begin(), all.end(), 0);
    drawEntries(all);
    relayout();
}

// A virtual row's z-order is the index that it shows, which also keeps the children in the order of their entries.
Widget* List::row(Int index) const {
    if (!virtual_) return childAt(index);
    // Live rows show consecutive entries, so the first one's z-order is the offset: with 50 in
    // front, entry 57 is child 7.
    return children().empty() ? nullptr : childAt(index - children().front()->zOrder());
}

void List::scrollTo(Int index) {
    if (count() == 0) return;
    index = std::clamp<Int>(index, 0, count() - 1);
    if (virtual_) {
        const Grid entries = grid(constraint());
        const Int line = index / entries.perLine;
        return setScroll(static_cast<float>(line) * entries.pitch);
    }
    // Measured from the first row, so that an offset common to both cancels out.
    const Vec2 distance = row(index)->position() - row(0)->position();
    setScroll(horizontal() ? distance.x : distance.y);
}

Size List::naturalSize(const Constraint& constraint) const {
    if (!virtual_ || !sample_) return ScrollBox::naturalSize(constraint);
    const Grid entries = grid(constraint);
    const Insets& padding = flow().padding;
    // pitchAcross includes a gap, and the last entry of a line has none after it.
    const float breadth = static_cast<float>(entries.perLine) * entries.pitchAcross - flow().gapX;
    if (horizontal()) return {entries.length, breadth + padding.top + padding.bottom};
    return {breadth + padding.left + padding.right, entries.length};
}

float List::contentLength() const {
    return virtual_ && sample_ ? grid(constraint()).length : ScrollBox::contentLength();
}

void List::placeContent() {
    if (!virtual_) return ScrollBox::placeContent();
    if (count_ == 0) return;

    // The number of live rows stays the same wherever the list stands, so scrolling makes and destroys none.
    const Grid entries = grid(constraint());
    // One line more than fits, as lines may be cut at both ends: a view of 300 at a pitch of 110
    // needs 3, and gets 4.
    const Int liveLines = scrollable() ? static_cast<Int>(std::ceil(viewLength() / entries.pitch)) + 1 : entries.lines;
    const auto lineInView = static_cast<Int>((scroll() - entries.lead) / entries.pitch);
    const Int first = std::clamp<Int>(lineInView, 0, std::max<Int>(0, entries.lines - liveLines)) * entries.perLine;
    const Int end = std::min(count_, first + liveLines * entries.perLine);
    const std::vector<Int> fresh = coverEntries(first, end);

    for (Int index = first; index < end; ++index) {
        const Int line = index / entries.perLine;
        const float along = entries.lead + static_cast<float>(line) * entries.pitch - scroll();
        const float across = entries.side + static_cast<float>(index % entries.perLine) * entries.pitchAcross;
        Widget& live = *row(index);
        live.setSize(entries.row);
        live.setPosition(horizontal() ? Vec2{along, across} : Vec2{across, along});
    }
    // Comes last, when the rows have their entries and places, because the renderer may change the
    // list.
    drawEntries(fresh);
}

// Makes the live rows stand for the entries from first up to, but not including, end, and returns
// those to draw. Going from 4 to 7 on to 5 to 8, row 4 becomes row 8 and only 8 is drawn, unless
// all are stale.
std::vector<Int> List::coverEntries(Int first, Int end) {
    std::vector<scene::NodeRef> spare;
    std::vector<bool> covered(end - first);
    for (const scene::NodeRef& live : children()) {
        const Int index = live->zOrder();
        if (index >= first && index < end) {
            covered[index - first] = true;
        } else {
            spare.push_back(live);
        }
    }
    const bool allStale = std::exchange(stale_, false);
    std::vector<Int> toDraw;
    for (Int index = first; index < end; ++index) {
        if (allStale || !covered[index - first]) toDraw.push_back(index);
        if (covered[index - first]) continue;
        // A new row is made only when no row that has left the range can be reused.
        if (spare.empty()) spare.push_back(addChild(makeRow()).ref());
        spare.back()->setZOrder(static_cast<int>(index));
        spare.pop_back();
    }
    for (const scene::NodeRef& unused : spare) unused->removeFromParent();
    return toDraw;
}

void List::drawEntries(const std::vector<Int>& indices) {
    if (indices.empty() || !renderer_) return;
    // A copy, so that a renderer which replaces renderer_ does not destroy the function that is
    // running.
    const Renderer renderer = renderer_;
    for (const Int index : indices) {
        // The renderer may have shortened the list.
        if (Widget* live = row(index)) renderer(index, *live->ref());
    }
}

}  // namespace lair::ui
