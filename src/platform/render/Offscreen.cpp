/*
 * Draws a stage into a surface in memory through SDL's software renderer, so that a frame can be
 * saved or sampled without a window.
 */
#include "platform/render/Offscreen.h"

#include "platform/render/ResourceLibrary.h"
#include "platform/render/SdlCanvas.h"

namespace lair::render {
namespace {

SDL_Surface* createSurface(float scale) {
    // The pixels have 32 bits but no alpha channel. The caller owns the surface.
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::ceil(scene::kDesignSize.width * scale)),
                                          static_cast<int>(std::lround(scene::kDesignSize.height * scale)), 32,
                                          SDL_PIXELFORMAT_RGB888);
}

}  // namespace

struct Offscreen::State {
    State(Fonts& fonts, float scale)
        : surface(own(createSurface(scale), "a surface")),
          renderer(own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer")),
          canvas(renderer.get(), fonts, nullptr, surface.get()) {}

    // The order matters: the renderer draws into the surface and the canvas uses both, so they are
    // made in this order and destroyed in reverse.
    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> renderer;
    SdlCanvas canvas;
};

Offscreen::Offscreen(ResourceLibrary& resources, float scale)
    : state_(std::make_unique<State>(resources.fonts(), scale)) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(scene::Stage& stage) {
    state_->canvas.drawFrame(stage);
    // SDL may queue draw commands, and the surface holds the whole frame only once they are
    // flushed.
    SDL_RenderFlush(renderer());
}

bool Offscreen::savePng(const std::string& path) {
    return state_->canvas.savePng(path);
}

Color Offscreen::colorAt(Vec2 point) {
    // The point is in design units: at scale 2 with no offset, (10.3, 5) becomes (20.6, 10) and
    // reads pixel (20, 10).
    const Vec2 pixel = state_->canvas.letterbox().transform().apply(point);
    return state_->canvas.read({std::floor(pixel.x), std::floor(pixel.y), 1, 1}).pixels.at(0);
}

Canvas& Offscreen::canvas() {
    return state_->canvas;
}

SDL_Renderer* Offscreen::renderer() {
    return state_->renderer.get();
}

}  // namespace lair::render
