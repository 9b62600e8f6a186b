// Area: frame
#include "app/common/Nodes.h"
#include "app/common/WeightedChoice.h"
#include "app/common/_action.h"
#include "app/common/gArmature.h"
#include "app/common/scheduleTime.h"
#include "config/GameDataMgr.h"
#include "platform/scene/Stage.h"
#include "public/define/Palette.h"
#include "support/ClientTest.h"

namespace lair {
namespace {

using ::testing::ElementsAre;

// Holds a running client with its toasts, one empty node for effects to work on, and a counter for
// callbacks. `app` stands first because the members after it are initialised from it.
class ActionTest : public test::ClientTest {
protected:
    // Shows one more toast in the stack and gives the height at which it starts.
    float stackedY(std::optional<Int> row = {}) {
        return toasts.ts_vorn_antion("x", {.testIndex = row, .addCount = true})->position().y;
    }
    Callback count() {
        return [this] { ++calls; };
    }

    App& app = rig.loadLayer();
    _action& toasts = *app.g_action;
    ui::Widget& node = interfaceRoot(app).addChild(std::make_shared<ui::Widget>());
    int calls = 0;
};

// Fourteen toasts fill the rows from -2 (550) to 11 (1200), and the fifteenth starts at 550 again.
// While the stack runs, asking for row 2 gives the next row, -1, at 600.
TEST_F(ActionTest, StackedToastsTakeTheNextRowAndStartAgainWhenTheStackEmptiesOrOverflows) {
    for (int row = -2; row <= 11; ++row) EXPECT_EQ(stackedY(), 650 + 50 * row);
    EXPECT_EQ(stackedY(), 550);
    EXPECT_EQ(stackedY(2), 600) << "a running stack ignores the row asked for";
    player.wait(1.9);
    EXPECT_EQ(stackedY(), 500);
    player.wait(1.9);
    // With the stack empty the row asked for counts: 650 + 50 * 2 = 750.
    EXPECT_EQ(stackedY(2), 750);
}

// The key blocks a second toast for as long as the first is on the screen. At 2.7 seconds it still
// does; at 2.9 the toast has risen by 90, called back once and gone into the pool.
TEST_F(ActionTest, AToastRisesCallsBackFreesItsKeyAndComesOutOfThePoolPlain) {
    ui::Widget* toast = toasts.ts_vorn_antion(
        "first", {.colorID = COLOR::BLOOD_RED, .callBack = count(), .onlyOne = "key", .scale = 2});
    player.wait(2.7);
    EXPECT_EQ(toasts.ts_vorn_antion("second", {.onlyOne = "key"}), nullptr);
    EXPECT_EQ(calls, 0);
    player.wait(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toast->visible());
    EXPECT_NEAR(toast->position().y, 700 - 90, 0.01);

    // The same widget comes back, so the tint and the scale of its first use must have been
    // undone.
    ASSERT_EQ(toasts.ts_vorn_antion("third", {.onlyOne = "key"}), toast);
    EXPECT_EQ(toast->child("title").tint(), Color());
    EXPECT_EQ(toast->child("title").scale(), Vec2(1, 1));

    // Without a root to hang the toast on, the call gives null.
    app.g_GameDataMgr->rootObj.reset();
    EXPECT_EQ(toasts.ts_vorn_antion("nowhere to show"), nullptr);
}

// The text is wider than the screen of 710, so the pill ends up with 24 on either side, which
// leaves it 662.
TEST_F(ActionTest, ALongToastShrinksToKeepTheScreensMargin) {
    const ui::Widget* toast =
        toasts.ts_vorn_antion("网络连接已断开，正在重新连接服务器，请检查你的网络设置之后再试一次");
    player.wait(0.5);
    const Rect pill = toast->child("pill").worldBounds();
    EXPECT_NEAR(pill.x, 24, 1);
    EXPECT_NEAR(pill.right(), 710 - 24, 1);
}

// An empty picture address hides that grade's slot. Row 12 is the lowest one, at 1360, and the
// toast after it starts over at 280.
TEST_F(ActionTest, EquipmentToastsHideAMissingGradeAndWrapToTheTop) {
    const auto drop = [&](std::optional<Int> row) {
        return toasts.ts_vorn_antionEqu("剑", {"ui://z_Pilst/pinjie3", ""}, {.testIndex = row, .addCount = true});
    };
    const ui::Widget* lowest = drop(12);
    EXPECT_EQ(lowest->position().y, 1360);
    EXPECT_TRUE(lowest->child("euqAtt1").visible());
    EXPECT_FALSE(lowest->child("euqAtt2").visible());
    EXPECT_EQ(drop({})->position().y, 280);
    player.wait(2.4);
    EXPECT_EQ(interfaceRoot(app).childNamed("tips_Euq"), nullptr);
}

// The second endless timer takes the place of the first, while the timer with an overall time is
// of another kind and runs beside it. In 2.1 seconds they fire twice and three times.
TEST_F(ActionTest, NodeTimersReplaceTheirKindAndLeaveNothingBehind) {
    scheduleTime::scheduleForever(node, 1, [] { FAIL() << "the first timer was replaced"; });
    scheduleTime::scheduleForever(node, 1, count());
    scheduleTime::scheduleByOverallTime(node, 0.1, 0.3, count());
    player.wait(2.1);
    EXPECT_EQ(calls, 2 + 3);
    // Removing the node ends its endless timer, so the later count grows only by the three firings
    // of the timer bound to `owner`.
    node.removeFromParent();

    // Counted after the removal, to show that a finished timer leaves no helper node in the scene.
    const auto nodes = rig.stage().scene().children().size();
    const Lifetime owner;
    app.g_scheduleTime->scheduleByTimes(owner, 1, 3, count());
    player.wait(5);
    EXPECT_EQ(calls, 5 + 3);
    EXPECT_EQ(rig.stage().scene().children().size(), nodes);
}

TEST_F(ActionTest, EffectsEndWhereTheyShould) {
    node.setEnginePosition({100, 100});
    _action::dropAction(node, {.pos = {40, 10}, .callBack = count()});
    player.wait(0.65);
    // The drop starts at (100, 100) and ends 70 along and 10 across from there, so x goes 30
    // beyond the `pos` it was given.
    EXPECT_NEAR((node.enginePosition() - Vec2(170, 110)).length(), 0, 0.01);
    EXPECT_FALSE(node.visible());

    _action::shakeAction(node, 20, count());
    player.wait(0.1);
    EXPECT_EQ(node.position(), Vec2());

    _action::guodongAction(node, {.callBack = count()});
    player.wait(1);
    _action::guodongAction(node, {.callBack = count(), .number = 2});
    player.wait(4);
    // Four effects were given the callback, and it has run four times in all.
    EXPECT_EQ(calls, 2 + 2);
    EXPECT_EQ(node.scale(), Vec2(1, 1));
}

// The characters take 1, 2, 4 and 3 bytes in UTF-8, and a tick must not cut through one. Each step
// here is exactly one interval. The callback waits for a further tick after the text is complete.
TEST_F(ActionTest, TypingStepsByWholeCharactersAndEndsOneIntervalLater) {
    showTextActionUI(node, "a·😈好", 0.25, count());
    std::vector<std::string> seen;
    for (int tick = 0; tick < 4; ++tick) {
        rig.step(0.25);
        seen.push_back(node.text());
    }
    EXPECT_THAT(seen, ElementsAre("a", "a·", "a·😈", "a·😈好"));
    EXPECT_EQ(calls, 0);
    player.wait(1);
    EXPECT_EQ(calls, 1);
}

// Showing by name again gives the same armature, while showArmature makes a new one each time. A
// missing armature gives null but still reports its end, so that whoever waits for it goes on.
TEST_F(ActionTest, ArmaturesAreReusedByNameAndAMissingOneStillEnds) {
    gArmature& effects = *app.g_gArmature;
    const auto* named = effects.showArmatureByNums("texiao28", node);
    EXPECT_EQ(effects.showArmatureByNums("texiao28", node, {.onEnd = count()}), named);
    EXPECT_NE(effects.showArmature("skillzhiliao3", node), effects.showArmature("skillzhiliao3", node));
    const auto* kept = effects.showArmature("FuncShowExplode", node, {.after = ArmaturePlay::After::hideForReuse});
    EXPECT_EQ(effects.showArmature("missing", node, {.onEnd = count()}), nullptr);
    player.wait(5);
    EXPECT_EQ(calls, 2);
    // Asserted, because `kept` may be read only while its node still hangs in the scene. The other
    // armatures have removed themselves.
    ASSERT_EQ(node.children().size(), 1);
    EXPECT_FALSE(kept->visible());
}

// The weights add up to 4 of a total of 6, so 6000 draws give about 1000 for 'a', 3000 for 'b' and
// 2000 without a choice. The seed is fixed, which makes the counts repeatable.
TEST(WeightedChoiceTest, FollowsTheWeightsAndGivesNothingBeyondTheirSum) {
    Random random(1);
    const std::vector<std::pair<char, double>> entries{{'a', 1}, {'z', 0}, {'b', 3}};
    std::map<char, int> drawn;
    for (int draw = 0; draw < 6000; ++draw) {
        const auto choice = getRandomBytbRation2(random, entries, 6);
        ++drawn[choice ? choice->key : '-'];
    }
    EXPECT_NEAR(drawn['a'], 1000, 120);
    EXPECT_NEAR(drawn['b'], 3000, 120);
    EXPECT_NEAR(drawn['-'], 2000, 120);
    EXPECT_EQ(drawn['z'], 0);
    // The result is a position counted from 0; the first entry weighs nothing and cannot be drawn.
    EXPECT_EQ(getRandomBytbRation(random, std::vector{0.0, 1e30}, 1e30), 1) << "a total beyond any whole number";
}

}  // namespace
}  // namespace lair
