/*
 * Checks that a scrolling list costs about the same per frame whether it has 5,000 rows or 50.
 * Each ScrollingList writes the layout to a file, builds the component from it and then scrolls,
 * updates and paints once per frame. The live nodes are counted after the timing, when both lists
 * have scrolled.
 */
#include "Bench.h"
#include "Rig.h"
#include "platform/render/Offscreen.h"
#include "platform/ui/List.h"

namespace lair::bench {
namespace {

constexpr std::string_view kLayout = R"(
<component>
  <list name="list" inset="24" gap="8">
    <component h="112" bg="#33294a">
      <image name="icon" rect="8 8 96 96" src="ui://fx/coin"/>
      <text name="title" at="120 36"/>
    </component>
  </list>
</component>)";

// Counts the node itself and everything below it, so a leaf gives 1.
std::size_t countNodes(const scene::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

/// A screen-high list that moves on by a row every frame.
class ScrollingList {
public:
    explicit ScrollingList(Int rows) {
        // The layout is written to the writable directory, which has to be searched for the
        // packages to find it there.
        rig_.files.addSearchPath(rig_.files.writableDirectory());
        rig_.files.write("ui/bench/Rows.xml", kLayout);
        list_ = dynamic_cast<ui::List*>(
            rig_.stage.scene().addChild(rig_.packages.create("bench", "Rows")).childNamed("list"));
        // Padding to four digits keeps the texts of both lists equally long.
        list_->show(rows, [](Int index, ui::Widget& row) { row.setText(fmt::format("第{:04}名", index)); });
    }

    void frame() {
        constexpr Int kRowsScrolled = 30;
        // Both lists pass through 30 rows and start again: 2475 to 2504 in the long one, 0 to 29
        // in the short one.
        list_->scrollTo((list_->count() - 50) / 2 + frame_++ % kRowsScrolled);
        rig_.stage.update(kFrame);
        screen_.draw(rig_.stage);
    }

    double liveWidgets() const { return static_cast<double>(countNodes(*list_)); }

private:
    Rig rig_;
    render::Offscreen screen_{rig_.resources};
    ui::List* list_;
    Int frame_ = 0;
};

}  // namespace
}  // namespace lair::bench

int main() {
    using namespace lair::bench;
    ScrollingList longList(5000), shortList(50);
    const Comparison cost = compare([&] { longList.frame(); }, [&] { shortList.frame(); });

    heading("A scrolling list of 5,000 rows against one of 50");
    atMost("time for a frame", cost.ratio(), 1.2, "times");
    atMost("live widgets", longList.liveWidgets() / shortList.liveWidgets(), 1.2, "times");
}
