// What a frame of the watched battle costs: advancing the game and walking the scene, and then painting it.

#include <stdexcept>

#include "Bench.h"
#include "app/control/bat/BattleSettings.h"
#include "platform/render/Offscreen.h"
#include "platform/scene/Stage.h"
#include "support/Backend.h"
#include "support/DungeonSetups.h"
#include "support/Rig.h"

namespace lair::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

/// Takes everything that a frame has to draw, and paints none of it.
struct CountingCanvas final : render::Canvas {
    void fill(const render::Paint&, Rect, Color) override { ++calls; }
    void picture(const render::Paint&, const render::Picture&, Rect) override { ++calls; }
    void text(const render::Paint&, std::string_view, Vec2, render::Font, Color, std::optional<Color>) override {
        ++calls;
    }
    // Clips put nothing on the screen themselves, so they are not counted.
    void pushClip(const render::Paint&, Rect) override {}
    void popClip() override {}

    // Never reset, so it adds up over all frames drawn to this canvas; the caller divides by that
    // number of frames. It is a double so that the average keeps its fraction.
    double calls = 0;
};

// Averages over the frames, each of which advances the game and then draws, so the cost of the
// step is part of every figure. The rig is not reset: a later call goes on from where the battle
// stands.
double millisecondsPerFrame(test::Rig& rig, int frames, const Work& draw) {
    const double spent = cpuSeconds([&] {
        for (int frame = 0; frame < frames; ++frame) {
            rig.step(kFrameSeconds);
            draw();
        }
    });
    if (!rig.takeErrors().empty()) throw std::logic_error("the client trapped an error");
    return 1000 * spent / frames;
}

}  // namespace
}  // namespace lair::bench

int main() try {
    using namespace lair;
    using namespace lair::bench;
    // Two minutes of game time; the painted runs below cover ten seconds each.
    constexpr int kFrames = 7200;
    constexpr int kPaintedFrames = 600;

    test::Rig rig;
    test::Backend backend(rig);
    // Comes before the login, so that the setting is already stored when the client enters the
    // game.
    rig.store().setInteger(kModelbat.key, 0);
    rig.player().logIn(test::Account::Veteran);
    test::deployAllPets(rig, backend.server);

    heading("The battle field on top: the veteran with seven pets, in the detailed display");
    CountingCanvas canvas;
    const double prepared = millisecondsPerFrame(rig, kFrames, [&] { rig.stage().render(canvas); });
    // A tenth of the time a frame has: 100 / 60 gives about 1.67 ms out of 16.7 ms.
    atMost("updating and preparing a frame", prepared, 100 * kFrameSeconds, "ms");
    note("pictures and lines of text in a frame", canvas.calls / kFrames);

    render::Offscreen screen(rig.resources(), 0.65F);
    const auto paint = [&] { screen.draw(rig.stage()); };
    // The result is dropped on purpose: these 150 frames take the costs of painting for the first
    // time, which would otherwise raise the next figure.
    millisecondsPerFrame(rig, kPaintedFrames / 4, paint);
    note("the same, painted in software at 462 by 936", millisecondsPerFrame(rig, kPaintedFrames, paint), "ms");

    // The main menu stays visible behind the battle field from here on.
    rig.player().press("btn1");
    rig.player().press("btn3");
    note("the same after a visit to the main menu", millisecondsPerFrame(rig, kPaintedFrames, paint), "ms");
} catch (const std::exception& error) {
    return lair::bench::failed(error);
}
