// Area: platform
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/render/ResourceLibrary.h"
#include "platform/render/Window.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "platform/ui/Input.h"
#include "platform/ui/Widget.h"

namespace lair::render {
namespace {

// Runs the window's real frame loop on SDL's dummy video driver and watches what it draws, how
// long it waits and where input goes. Tests push events onto SDL's queue, where they stay until
// the next run of the loop takes them. The loop ends when a callback asks the window to quit after
// a set number of frames. Window, stage and input live for a whole test, so a minimised window
// stays so from one run to the next.
class FrameLoop : public testing::Test {
protected:
    // SDL reads the variable when video starts, so it has to be set before the first fixture
    // builds a window.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    /// Tells how many of the frames were drawn.
    std::uint64_t runFrames(int frames) {
        const std::uint64_t before = window.framesDrawn();
        // The callback counts turns of the loop, drawn or not. The count must start at 1 or more,
        // since 0 would step to -1 and miss the stop.
        window.run(stage, input, [&] {
            if (--frames == 0) window.quit();
        });
        return window.framesDrawn() - before;
    }
    // SDL copies the event into its queue, so the address of the parameter need not outlast the
    // call.
    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void sendWindowEvent(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    void click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
        runFrames(1);
    }

    // Members are built from top to bottom and destroyed in reverse, so each exists before those
    // that refer to it and the folder goes last.
    storage::TemporaryDirectory folder;
    storage::Files files{folder.path(), folder.path()};
    ErrorTrap errors;
    ResourceLibrary resources{files};
    Window window{"Test", resources};
    scene::Stage stage{errors};
    ui::Input input{stage};
};

// The desktop waits on the network there, and stops handing on answers once the player has pressed.
TEST_F(FrameLoop, SpendsTheTimeBetweenFramesInTheGivenWaitAndTellsWhetherInputHasCome) {
    std::vector<std::chrono::steady_clock::time_point> dues;
    int frames = 3;
    window.run(
        stage, input,
        [&] {
            if (--frames == 0) window.quit();
        },
        [&](auto due) {
            // The loop leaves the sleeping to this callback, which gets the time the next frame is
            // due.
            dues.push_back(due);
            std::this_thread::sleep_until(due);
        });
    ASSERT_EQ(dues.size(), 3U);
    EXPECT_GE(dues[2] - dues[1], std::chrono::milliseconds(16));

    EXPECT_FALSE(Window::inputWaiting());
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 1, .y = 1}});
    EXPECT_TRUE(Window::inputWaiting());
    runFrames(1);
    EXPECT_FALSE(Window::inputWaiting());
}

TEST_F(FrameLoop, DrawsOnlyWhatHasChangedAndCanBeSeen) {
    std::vector<std::string> heard;
    for (const std::string& event : {scene::event::kMinimised, scene::event::kRestored, scene::event::kEscape}) {
        // The name is captured by value because the loop's list is gone by the time the listeners
        // run.
        stage.listen(event, stage.scene().lifetime(), [&, event] { heard.push_back(event); });
    }
    EXPECT_EQ(runFrames(4), 1U);

    stage.scene().runAction(scene::act::forever(scene::act::rotateBy(1, 360)));
    // The endless turn changes the scene in every frame, so the zero below comes from the window
    // being minimised, while the rotation shows that updates go on.
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(runFrames(2), 0U);
    EXPECT_GT(stage.scene().rotation(), 0);

    sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    sendWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(runFrames(2), 2U);
    EXPECT_THAT(heard, testing::ElementsAre("minimised", "restored", "escape"));
}

TEST_F(FrameLoop, NoFrameIsShortEnoughToSlowATimerThatDropsItsExcess) {
    std::vector<double> steps;
    stage.everyFrame(stage.scene().lifetime(), [&](double seconds) { steps.push_back(seconds); });
    runFrames(8);
    // A timer of 0.05 seconds is reached by three such steps. Steps of 0.0166 would add up to only
    // 0.0498 and cost it a fourth frame.
    EXPECT_THAT(steps, testing::Each(testing::Ge(0.05 / 3)));

    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    runFrames(1);
    steps.clear();
    runFrames(4);
    EXPECT_THAT(steps, testing::Each(testing::Ge(0.05)));
}

TEST_F(FrameLoop, ClicksReachTheDesignScreenThroughTheLetterbox) {
    int clicks = 0;
    auto& button = stage.scene().addChild(std::make_shared<ui::Widget>());
    button.setPosition({600, 1300});
    button.setSize({20, 20});
    button.onClick([&] { ++clicks; });

    // Half size, with a bar of 100 on each side. The window is the only one, under whichever id it got.
    Uint32 id = 1;
    while (!SDL_GetWindowFromID(id)) ++id;
    SDL_SetWindowSize(SDL_GetWindowFromID(id), 555, 720);
    runFrames(1);
    // (305 - 100) * 2 is 410, left of the button, though a mapping that forgot the bar would give
    // 610 and hit it. The second click maps to (405 - 100) * 2 = 610 and 655 * 2 = 1310, the
    // button's centre.
    click(305, 655);
    EXPECT_EQ(clicks, 0);
    click(405, 655);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lair::render
