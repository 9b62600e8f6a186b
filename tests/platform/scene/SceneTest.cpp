// Area: platform
#include <gmock/gmock.h>

#include "platform/scene/Stage.h"

namespace lair::scene {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Checks the scene tree and its stage: child order, transforms, timed actions, lifetimes and when
// a redraw is due. Time passes only when a test updates the stage with a frame length of its
// choosing, so results are exact and need no waiting. The canvas throws away what is drawn,
// because rendering matters here only for which nodes get drawn and for settling the pending
// redraw. Errors caught during an update are collected as text for the tests to read.
class NoCanvas : public render::Canvas {
    void fill(const render::Paint&, Rect, Color) override {}
    void picture(const render::Paint&, const render::Picture&, Rect) override {}
    void text(const render::Paint&, std::string_view, Vec2, render::Font, Color, std::optional<Color>) override {}
    void pushClip(const render::Paint&, Rect) override {}
    void popClip() override {}
};

class Scene : public testing::Test {
protected:
    // The handler writes to trapped, which is declared before errors and so outlives it.
    Scene() {
        errors.setHandler([this](const std::string& text) { trapped.push_back(text); });
    }

    // The parent holds the child, so the reference returned is good only while something still
    // owns the node.
    Node& add(Node& parent, std::string name = "") {
        Node& child = parent.addChild(std::make_shared<Node>());
        child.setName(std::move(name));
        return child;
    }

    void run(int frames, double seconds) {
        while (frames-- > 0) stage.update(seconds);
    }

    std::string order() const {
        std::string names;
        for (const NodeRef& child : stage.scene().children()) names += child->name();
        return names;
    }

    std::vector<std::string> trapped;
    ErrorTrap errors;
    Stage stage{errors};
    Node& node = add(stage.scene(), "a");
    int calls = 0;
};

TEST_F(Scene, ChildrenStandByZOrderAndThenByArrival) {
    add(stage.scene(), "b").setZOrder(5);
    add(stage.scene(), "c");
    EXPECT_EQ(order(), "acb");
    // Adding a child its parent already has moves it behind its equals in arrival, so a now
    // follows c but stays before b with its higher order.
    stage.scene().addChild(node.shared_from_this());
    EXPECT_EQ(order(), "cab");
}

TEST_F(Scene, ScalingAndTurningKeepThePivotInPlace) {
    node.setPosition({100, 200});
    node.setSize({40, 20});
    node.setScale(2);
    node.setRotation(90);
    // The pivot is the centre, (120, 210). Doubled to 80 by 40 and turned a quarter, the node is
    // 80 high. A world point 40 further along y undoes to 20 along local x, which is (40, 10).
    const Rect bounds = node.worldBounds();
    EXPECT_NEAR((bounds.centre() - Vec2{120, 210}).length(), 0, 1e-3);
    EXPECT_NEAR(bounds.height, 80, 1e-3);
    EXPECT_NEAR((node.worldToLocal({120, 250}) - Vec2{40, 10}).length(), 0, 1e-3);
}

TEST_F(Scene, ActionsCountUpward) {
    node.setPosition({0, 500});
    node.runAction(act::sequence({act::jumpBy(1, {10, 20}, 100), act::moveTo(1, {5, 40})}));
    run(1, 0.5);
    // Actions measure y upward while positions grow downward: halfway, 500 - 10 - 100 is 390.
    EXPECT_EQ(node.position(), Vec2(5, 390));
    run(1, 1.5);
    // The jump uses 0.5 of this frame and the move gets the remaining second, ending 40 up from
    // the bottom at 1440 - 40.
    EXPECT_EQ(node.position(), Vec2(5, 1400));
}

TEST_F(Scene, ARepeatedDelayNeitherDriftsNorStopsWhenHiddenOrAddedAgain) {
    node.runAction(act::forever(act::after(1, [&] { ++calls; })));
    node.setVisible(false);
    run(500, 0.3);
    stage.scene().addChild(node.shared_from_this());
    run(500, 0.3);
    // 1000 frames of 0.3 are 300 seconds. Dropping the excess would make each round last four
    // frames, or 1.2 seconds, and give 250 calls.
    EXPECT_EQ(calls, 300);
}

TEST_F(Scene, ParallelStepsHandOnWhatTheLongestLeaves) {
    node.runAction(act::sequence({act::parallel({act::delay(0.2), act::fadeTo(0.5, 0)}), act::rotateBy(1, 100)}));
    run(1, 0.75);
    EXPECT_EQ(node.opacity(), 0);
    // The fade ends at 0.5 and leaves 0.25 for the turn, hence 25; going by the shorter delay
    // would give 55.
    EXPECT_NEAR(node.rotation(), 25, 1e-3);
}

TEST_F(Scene, ATaggedActionCanBeArmedAgainFromItsOwnCallback) {
    Callback arm = [&] {
        // Starting an action under tag 7 replaces the one running, even from inside it, so the
        // step that sets -100 is never reached.
        node.runAction(act::sequence({act::after(0.2, arm), act::call([&] { calls = -100; })}), 7);
        ++calls;
    };
    arm();
    run(4, 0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(node.isRunning(7));
}

TEST_F(Scene, ANodeRemovedByItsOwnCallbackLivesToTheEndOfTheFrame) {
    Node& child = add(node);
    const std::weak_ptr<Node> watch = node.shared_from_this();
    // Removing the parent ends the child's lifetime at once, so the guarded call does nothing
    // although the node itself is still in memory.
    const Callback late = child.lifetime().guard([&] { ++calls; });
    node.runAction(act::forever(act::after(0.1, [&] {
        node.removeFromParent();
        late();
        EXPECT_FALSE(watch.expired());
    })));
    child.runAction(act::after(0.1, [&] { ++calls; }));
    // One second holds ten rounds of the timer, but the first removes the node. The fixture's node
    // reference is dead after this line.
    run(1, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(calls, 0);
}

TEST_F(Scene, AThrowingTimerIsReportedAndGoesOn) {
    node.runAction(act::repeat(2, act::after(1, [] { throw Slip("no such child"); })));
    run(3, 1);
    EXPECT_THAT(trapped, ElementsAre(HasSubstr("no such child"), HasSubstr("no such child")));
}

TEST_F(Scene, OnlyAVisibleChangeAsksForARedraw) {
    NoCanvas canvas;
    Node& child = add(node);
    node.setVisible(false);
    stage.render(canvas);
    child.setPosition({1, 1});
    // Setting the value it already has is no change, and the child moved under a hidden parent, so
    // neither asks for a redraw.
    node.setVisible(false);
    EXPECT_FALSE(stage.needsRedraw());
    node.setVisible(true);
    EXPECT_TRUE(stage.needsRedraw());
}

TEST_F(Scene, WhatLiesBehindAnOpaqueNodeIsNotDrawnUntilSomeOfItShows) {
    struct Counter : Node {
        void draw(render::Canvas&, const render::Paint&) const override { ++draws; }
        mutable int draws = 0;
    };
    Counter& behind = node.addChild(std::make_shared<Counter>());
    Node& cover = add(stage.scene());
    cover.setSize(stage.visibleSize());
    cover.setOpaque(true);
    NoCanvas canvas;
    // Renders once, then turns the hidden node: the turn must ask for a redraw exactly when that
    // node was drawn.
    const auto showsBehind = [&] {
        behind.draws = 0;
        stage.render(canvas);
        behind.setRotation(behind.rotation() + 1);
        EXPECT_EQ(stage.needsRedraw(), behind.draws > 0);
        return behind.draws > 0;
    };
    EXPECT_FALSE(showsBehind());

    // Each way takes true to uncover and false to restore, so the next starts from a full cover.
    // Moving by -20 bares a strip 20 high, and the last lifts the node above its cover.
    const std::function<void(bool)> waysToUncover[] = {
        [&](bool on) { cover.setVisible(!on); },         [&](bool on) { cover.setOpacity(on ? 0.9F : 1); },
        [&](bool on) { cover.setScale(on ? 0.9F : 1); }, [&](bool on) { cover.setPosition({0, on ? -20 : 0}); },
        [&](bool on) { node.setZOrder(on ? 1 : -1); },
    };
    for (const auto& uncover : waysToUncover) {
        uncover(true);
        EXPECT_TRUE(stage.needsRedraw());
        EXPECT_TRUE(showsBehind());
        uncover(false);
        EXPECT_FALSE(showsBehind());
    }
}

TEST_F(Scene, ReplacingTheSceneDropsWhatWasTiedToIt) {
    stage.everyFrame(node.lifetime(), [&](double) { ++calls; });
    stage.listen(event::kEscape, node.lifetime(), [&] { ++calls; });
    run(1, 1);
    stage.announce(event::kEscape);
    stage.nextFrame(node.lifetime(), [&] { ++calls; });
    // The new scene comes before the next frame, so the call waiting for that frame is dropped
    // too. The two calls counted are the first update and the first announcement.
    stage.replaceScene();
    run(1, 1);
    stage.announce(event::kEscape);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace lair::scene
