// Area: platform
#include <gmock/gmock.h>

#include "platform/render/ResourceLibrary.h"
#include "platform/render/Sdl.h"
#include "platform/render/SdlCanvas.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

// Draws the same changing scene with two canvases and demands equal bytes after every step, so
// that a canvas which redraws only what changed shows the same picture as one starting from
// nothing. A test hands its drawing to the scene's one sketch node as a function that reads the
// shared step counter, then calls expectSameOver, which advances the counter and compares.
// Fractional moves, turned shapes and a stage of another shape than its target are the cases where
// the changed area is hardest to round rightly.
constexpr Color kBlue = Color::rgb(0x0000ff), kWhite = Color::rgb(0xffffff), kBlack = Color::rgb(0x000000);

class Strokes : public scene::Node {
public:
    std::function<void(Canvas&, const Paint&)> strokes;

private:
    // An empty function throws when called, so a test sets its strokes before the first frame.
    void draw(Canvas& canvas, const Paint& paint) const override { strokes(canvas, paint); }
};

/// A canvas that draws only what changed beside one that draws each frame whole, on surfaces of the same size.
class ChangedPart : public testing::Test {
protected:
    struct Target {
        // Declared before the renderer, which draws into it, so that the renderer is destroyed
        // first.
        Owned<SDL_Surface> surface;
        Owned<SDL_Renderer> renderer;
    };
    static Target target(int width, int height) {
        auto surface = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kOpaqueTextureFormat), "a surface");
        auto renderer = own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer");
        return {std::move(surface), std::move(renderer)};
    }
    static std::vector<std::uint8_t> pixelsOf(const SDL_Surface& surface) {
        const auto* const bytes = static_cast<const std::uint8_t*>(surface.pixels);
        return {bytes, bytes + std::ptrdiff_t{surface.pitch} * surface.h};
    }

    /// Draws each step in turn on both, and tells at which step they first differ.
    void expectSameOver(int steps, int width = 400, int height = 720) {
        const Target kept = target(width, height);
        SdlCanvas changes(kept.renderer.get(), resources.fonts(), nullptr, kept.surface.get(), true);
        // The counter is a member because the strokes read it while drawing: with 6 steps they see
        // 0 to 5.
        for (step = 0; step < steps; ++step) {
            changes.drawFrame(stage);
            // SDL may hold drawing commands back in a batch; without the flush the surface could
            // be read before they reach it.
            SDL_RenderFlush(kept.renderer.get());
            const Target fresh = target(width, height);
            SdlCanvas whole(fresh.renderer.get(), resources.fonts(), nullptr, fresh.surface.get());
            whole.drawFrame(stage);
            SDL_RenderFlush(fresh.renderer.get());
            ASSERT_EQ(pixelsOf(*kept.surface), pixelsOf(*fresh.surface)) << "at step " << step;
        }
    }

    storage::TemporaryDirectory folder;
    storage::Files files{folder / "files", folder / "packaged"};
    ErrorTrap errors;
    ResourceLibrary resources{files};
    scene::Stage stage{errors};
    Strokes& sketch = stage.scene().addChild(std::make_shared<Strokes>());
    int step = 0;
};

TEST_F(ChangedPart, AStretchedPictureMovingByAFraction) {
    files.addSearchPath(files.writableDirectory());
    files.write("art/kit/dots.svg", R"svg(<svg viewBox="0 0 4 4"><rect width="2" height="2" fill="#f00"/>
      <rect x="2" y="2" width="2" height="2" fill="#0f0"/></svg>)svg");
    const PictureRef dots = resources.picture("ui://kit/dots");
    sketch.strokes = [&](Canvas& canvas, const Paint& paint) {
        canvas.fill(paint, {0, 0, 710, 1440}, kBlack);
        Paint faded = paint;
        // Half transparent, so a pixel blended again over its own last frame, without the ground
        // being redrawn first, would come out different.
        faded.tint = {255, 255, 255, 128};
        // The left edge goes from 100.3 to 102.15 over the six steps, so the edges fall at
        // different parts of a pixel.
        canvas.picture(faded, *dots, {100.3F + 0.37F * step, 200, 33.3F, 47.1F});
        canvas.fill(paint, {300, 300 + 0.5F * step, 50.5F, 20}, kBlue);
    };
    expectSameOver(6);
}

TEST_F(ChangedPart, ATurnedFillAndTextMovingByFractions) {
    sketch.strokes = [&](Canvas& canvas, const Paint& paint) {
        canvas.fill(paint, {0, 0, 710, 1440}, kBlack);
        Paint turned = paint;
        // A turn of about 20 degrees: the 100 by 40 fill needs upright bounds of about 107.6 by
        // 71.6.
        turned.transform = paint.transform * Transform{0.94F, 0.34F, -0.34F, 0.94F, 300, 300 + 0.3F * step};
        canvas.fill(turned, {0, 0, 100, 40}, kBlue);
        canvas.text(paint, "12", {40.25F + 0.5F * step, 600}, {30, false}, kWhite, kBlack);
    };
    expectSameOver(6);
}

TEST_F(ChangedPart, ALetterboxedStage) {
    sketch.strokes = [&](Canvas& canvas, const Paint& paint) {
        canvas.fill(paint, {0, 0, 710, 1440}, kBlack);
        canvas.fill(paint, {10.0F * step, 0, 40, 40}, kBlue);
        // Starts left of the black ground and ends below it, at 1500 against 1440, while its right
        // edge moves from 70 to 110.
        canvas.fill(paint, {-30, 1400, 100 + 10.0F * step, 100}, kWhite);
    };
    expectSameOver(5, 700, 500);
}

}  // namespace
}  // namespace lair::render
