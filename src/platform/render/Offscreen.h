#pragma once

#include <memory>
#include <string>

#include "platform/render/Canvas.h"

struct SDL_Renderer;

namespace lair::scene {
class Stage;
}

namespace lair::render {

class ResourceLibrary;

/// A screen in memory, for tests, benchmarks and the gallery. It needs no display and draws as the window does.
class Offscreen {
public:
    /// `scale` is the pixels to a design unit.
    explicit Offscreen(ResourceLibrary& resources, float scale = 1);
    ~Offscreen();

    /// Clears the screen and draws the running scene.
    void draw(scene::Stage& stage);
    bool savePng(const std::string& path);
    /// The colour drawn at a point of the design screen.
    Color colorAt(Vec2 point);

    Canvas& canvas();
    SDL_Renderer* renderer();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lair::render
