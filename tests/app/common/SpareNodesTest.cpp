// Area: frame
#include "app/common/spare/SpareNodes.h"

#include "app/common/Nodes.h"
#include "app/common/spare/SpareEffects.h"
#include "app/common/spare/SpareHelpers.h"
#include "platform/ui/ProgressBar.h"
#include "support/ClientTest.h"

namespace lair {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;

// The y axis points down, so a target at -100 is above. The last number is the sideways distance
// over the vertical one, 25 / 100 = 0.25; with no vertical distance it is the sideways one itself,
// 80. A target on the lower right uses "DL" with -1.
TEST(SpareNodesTest, AnEffectPicksTheDrawingThatPointsAtItsTarget) {
    EXPECT_THAT(g_getNmArmatureFxText({}, std::nullopt), FieldsAre("D", 1, 0, 0));
    EXPECT_THAT(g_getNmArmatureFxText({}, Vec2(25, -100)), FieldsAre("U", 1, -1, 0.25));
    EXPECT_THAT(g_getNmArmatureFxText({}, Vec2(50, 50)), FieldsAre("DL", -1, 1, 1));
    EXPECT_THAT(g_getNmArmatureFxText({}, Vec2(-80, 0)), FieldsAre("L", 1, 0, 80));
    // The direction is (-1, 1), which is 135 degrees.
    EXPECT_FLOAT_EQ(g_getRotationSinx({1, 1}, {0, 2}), 135);
}

// 'a' and 'c' share the number 2, and 'c' comes first. The last argument turns the order round, so
// the smallest entry leads.
TEST(SpareNodesTest, OfEqualEntriesTheLaterSortsFirst) {
    using Entry = std::pair<char, int>;
    const std::vector<Entry> entries{{'a', 2}, {'b', 1}, {'c', 2}};
    EXPECT_THAT(g_sortTableByNumber(entries, &Entry::second, 2), ElementsAre(entries[2], entries[0]));
    EXPECT_THAT(g_sortTableByNumber(entries, &Entry::second, 1, true), ElementsAre(entries[1]));
}

using SpareEffectsTest = test::ClientTest;

// The wait is longer than either effect, so a callback repeated after the end would show in the
// counts. `ends` is shared: one call from the countdown and one from the bar.
TEST_F(SpareEffectsTest, CountersAndBarsReachTheirEndAndCallBackOnce) {
    ui::Widget& root = interfaceRoot(rig.loadLayer());
    auto& label = root.addChild(std::make_shared<ui::Widget>());
    auto& bar = root.addChild(std::make_shared<ui::ProgressBar>());
    int fills = 0;
    int ends = 0;
    effects::countdownAction(label, 3, effects::TimeFormat::clock, [&] { ++ends; });
    effects::LoadingBarAction(
        bar, 50, 30, 0.5, 2, [&] { ++fills; }, [&] { ++ends; });
    player.wait(5);
    EXPECT_EQ(label.text(), "00:00:00");
    EXPECT_EQ(bar.value(), 30);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace lair
