// Area: platform
#include "platform/ui/List.h"

#include "InterfaceTest.h"

namespace lair::ui {
namespace {

using testing::ElementsAre;

class ListTest : public InterfaceTest {
protected:
    /// A list of 300 by 300 whose rows are 100 long and carry their index.
    List& showList(std::string_view attributes, Int count) {
        // Removes the list of an earlier call, so that a test can show several kinds in turn and
        // still find the current one by name.
        stage.replaceScene();
        auto& list =
            show(fmt::format("<list name='list' size='300' {}><box size='100'><text name='title'/></box></list>",
                             attributes))
                .as<List>();
        list.show(count, [this](Int index, Widget& row) {
            drawn.push_back(index);
            row.setData(index);
            row.setText(fmt::format("entry {}.", index));
            // Rows are used again for other entries while scrolling. Without this a row would keep
            // the listeners of its earlier entries and report several indexes for one click.
            row.clearClickListeners();
            row.onClick([this, index] { clicked.push_back(index); });
        });
        return list;
    }

    std::vector<Int> drawn;
    std::vector<Int> clicked;
};

TEST_F(ListTest, DrawsOnlyTheRowsInViewAndAtOnce) {
    List& list = showList("", 5000);
    // Three rows of 100 fill the view of 300, and one more is drawn ahead.
    EXPECT_THAT(std::exchange(drawn, {}), ElementsAre(0, 1, 2, 3));
    // The view now spans 150 to 450, which touches rows 1 to 4. Row 4 is the only new one, and row
    // 0 can no longer be found.
    list.setScroll(150);
    EXPECT_THAT(std::exchange(drawn, {}), ElementsAre(4));
    EXPECT_EQ(list.childAt(0)->number(), 1);
    EXPECT_EQ(list.findByData(0), nullptr);

    // A new count draws the visible rows again, since their content may have changed, but keeps
    // the scroll where it still fits. Two rows are just 200 long, so the scroll then falls back to
    // 0.
    list.setCount(4000);
    EXPECT_EQ(list.scroll(), 150);
    EXPECT_THAT(std::exchange(drawn, {}), ElementsAre(1, 2, 3, 4));
    list.setCount(2);
    EXPECT_EQ(list.scroll(), 0);
    EXPECT_THAT(player.texts(), ElementsAre("entry 0.", "entry 1."));
}

TEST_F(ListTest, EveryKindOfListReachesEveryRow) {
    for (const auto* kind : {"", "layout='row'", "layout='grid' columns='3'", "virtual='false'", "gap='7' pad='9'"}) {
        showList(kind, 40);
        player.pressRow("list", 39);
        // The full stop keeps entry 2 apart from entries 20 to 29.
        player.pressRowWithText("list", "entry 2.");
        player.pressRowAt("list", 20);
        EXPECT_THAT(std::exchange(clicked, {}), ElementsAre(39, 2, 20)) << kind;
    }
}

TEST_F(ListTest, ADragScrollsAndIsNoClick) {
    List& list = showList("", 50);
    // The finger moves up by 120, so the list scrolls on by 120. The wait lets any movement
    // settle.
    player.drag({150, 250}, {150, 130});
    player.wait(1);
    EXPECT_NEAR(list.scroll(), 120, 1);
    EXPECT_THAT(clicked, testing::IsEmpty());

    player.wheel("list", -1000);
    // The end is 50 * 100 - 300 = 4700, and the wheel does not go past it. A drag may pull beyond
    // it, but the list springs back within the second.
    EXPECT_EQ(list.scroll(), 4700);
    player.drag({150, 250}, {150, 50});
    EXPECT_GT(list.scroll(), 4700);
    player.wait(1);
    EXPECT_EQ(list.scroll(), 4700);
}

TEST_F(ListTest, AFlickGlidesUntilAPressStopsIt) {
    List& list = showList("", 500);
    input.pointerDown({150, 280});
    // Four moves of 40, to 240, 200, 160 and 120, with a frame after each, give the release a
    // speed to glide with.
    for (int y = 240; y > 100; y -= 40) {
        input.pointerMove({150, y});
        player.frame();
    }
    input.pointerUp({150, 120});
    player.wait(0.3);
    // The tap stops the glide and is used up by that, so the row under it gets no click. The
    // finger covered 160 at most, so a scroll above 400 must come from the glide.
    player.tap({150, 150});
    const float stoppedAt = list.scroll();
    player.wait(1);
    EXPECT_GT(stoppedAt, 400);
    EXPECT_EQ(list.scroll(), stoppedAt);
    EXPECT_THAT(clicked, testing::IsEmpty());
}

// Clearing the list from within its own renderer removes the row being drawn. The drawing has to
// stop there, without going on to rows 1 to 8.
TEST_F(ListTest, ARendererMayEmptyItsList) {
    List& list = showList("", 0);
    list.show(9, [&](Int index, Widget&) {
        drawn.push_back(index);
        list.clear();
    });
    EXPECT_THAT(drawn, ElementsAre(0));
}

TEST_F(ListTest, PlainRowsTakeTheirOwnHeights) {
    auto& list = show("<list size='100 300' virtual='false'><text wrap='true'/></list>").as<List>();
    list.show(2, [](Int index, Widget& row) { row.setText(index == 0 ? "一\n二\n三" : "四"); });
    // The first text has three lines and the second has one, so the second row starts three of its
    // own heights down.
    EXPECT_FLOAT_EQ(list.row(1)->position().y, 3 * list.row(1)->size().height);
}

}  // namespace
}  // namespace lair::ui
