/*
 * Runs the real window loop for a fixed time and reports the frames drawn, the timer's firings and
 * the processor use. The first run shows a still picture, the second a spinning one in a window
 * told that it is minimised. Nothing should be drawn in either, while the timer must keep its
 * pace. Each run counts from zero, so the same window serves both.
 */
#include <SDL.h>

#include <chrono>

#include "Bench.h"
#include "Rig.h"
#include "platform/render/Window.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"

namespace lair::bench {
namespace {

constexpr double kSeconds = 2;
constexpr double kTimerSeconds = 0.05;

struct Run {
    double framesDrawn;
    double timerFirings;
    double processorPercent;
};

/// The real window and its loop, with one sprite and one timer on the stage.
class IdleWindow {
public:
    IdleWindow() {
        sprite_.setIcon("ui://fx/coin");
        rig_.stage.everyFrame(sprite_.lifetime(), [this](double seconds) { advanceTimer(seconds); });
        // Gives the loop time to draw the first picture, which would otherwise count against the
        // target of no frames.
        run(0.2);
    }

    Run run(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        const std::uint64_t framesBefore = window_.framesDrawn();
        firings_ = 0;
        // Processor time, not elapsed time, so a loop that sleeps between frames costs little:
        // 0.03 s in two seconds is 1.5 percent.
        const double busy = cpuSeconds([&] {
            window_.run(rig_.stage, input_, [&] {
                if (std::chrono::steady_clock::now() >= end) window_.quit();
            });
        });
        return {static_cast<double>(window_.framesDrawn() - framesBefore), firings_, 100 * busy / seconds};
    }

    void spinAndMinimise() {
        sprite_.runAction(scene::act::forever(scene::act::rotateBy(1, 360)));
        // The event only joins SDL's queue here; the loop meets it during the next run.
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&event);
    }

private:
    /// Like the battle's timer, it drops the time beyond its interval, so a frame a hair too short costs it a firing.
    void advanceTimer(double seconds) {
        waited_ += seconds;
        if (waited_ < kTimerSeconds) return;
        // With frames of 0.0166 s, three reach only 0.0498 s, so the timer fires on the fourth, at
        // 0.0664 s: about 30 times in two seconds instead of 40.
        waited_ = 0;
        ++firings_;
    }

    Rig rig_;
    render::Window window_{"Lair", rig_.resources};
    ui::Input input_{rig_.stage};
    // The scene holds the shared pointer, so this reference is good for as long as the rig lives.
    ui::Image& sprite_ = rig_.stage.scene().addChild(std::make_shared<ui::Image>(rig_.packages.services()));
    double waited_ = 0;
    double firings_ = 0;
};

}  // namespace
}  // namespace lair::bench

int main() {
    using namespace lair::bench;
    IdleWindow window;

    heading("The frame loop with nothing to show, for two seconds");
    const Run still = window.run(kSeconds);
    atMost("frames drawn of a picture that does not change", still.framesDrawn, 0);
    // Two seconds hold 40 intervals; one may be lost, so 39 firings are enough.
    atLeast("firings of a 0.05 s timer meanwhile", still.timerFirings, kSeconds / kTimerSeconds - 1);
    note("processor use meanwhile", still.processorPercent, "%");

    window.spinAndMinimise();
    const Run hidden = window.run(kSeconds);
    atMost("frames drawn of a moving picture while minimised", hidden.framesDrawn, 0);
    atLeast("firings of a 0.05 s timer meanwhile", hidden.timerFirings, kSeconds / kTimerSeconds - 1);
    note("processor use meanwhile", hidden.processorPercent, "%");
}
