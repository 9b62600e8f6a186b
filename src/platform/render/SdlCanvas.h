#pragma once

#include <optional>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Letterbox.h"
#include "platform/render/TextureCache.h"

namespace lair::render {

/// Draws through an SDL renderer. Whatever stands upright at its own size is rasterised for exactly the pixels that
/// it covers and copied one to one, which is both the sharpest and the quickest way. Whatever is scaled borrows a
/// raster from a coarse ladder of sizes, so that a tween rasterises once or twice and not on every step.
class SdlCanvas final : public Canvas {
public:
    /// The store, when given, keeps the rasters of large pictures from one run to the next. A software renderer draws
    /// on the surface, when given, and otherwise on its window's. With `changesOnly`, a software renderer's frame
    /// draws again only the part that differs from the frame before, which the surface still holds: for a surface
    /// that nobody else draws on.
    SdlCanvas(SDL_Renderer* renderer, Fonts& fonts, RasterStore* store = nullptr, SDL_Surface* surface = nullptr,
              bool changesOnly = false);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// Draws the stage letterboxed on the whole surface and serves its captures.
    void drawFrame(scene::Stage& stage);
    /// For when the renderer has lost them.
    void dropTextures();
    /// For when the surface may no longer hold the last frame: the next draws all of it.
    void redrawWhole() { redrawWhole_ = true; }
    /// The pixels of an area of the surface.
    Bitmap read(Rect area) const;
    bool savePng(const std::string& path) const { return writePng(read(letterbox_.area), path); }
    const Letterbox& letterbox() const { return letterbox_; }

    void fill(const Paint& paint, Rect area, Color color) override;
    void picture(const Paint& paint, const Picture& picture, Rect area) override;
    void text(const Paint& paint, std::string_view line, Vec2 topLeft, Font font, Color color,
              std::optional<Color> outline) override;
    void pushClip(const Paint& paint, Rect area) override;
    void popClip() override;

private:
    struct Placement;
    struct Ink {
        Color tint;
        SDL_BlendMode blend;
    };
    /// What a copy is drawn from: a raster, which has a texture once the renderer has drawn it, or a texture.
    struct Drawn {
        Raster* raster;
        SDL_Texture* texture;
    };
    struct SetGlyph {
        const Glyph* glyph;
        float pen;
    };
    struct Stroke;

    void fitToSurface();
    void applyClip();
    Placement place(const Paint& paint) const;
    bool clippedAway(const Placement& placement, Rect area) const;
    void drawSliced(const Placement& placement, Raster& raster, SDL_Point pixels, Rect area, Ink ink);
    void drawStamp(const Placement& placement, const Stamp& stamp, Vec2 pen, Ink ink);
    void stampNow(const Placement& placement, const Stamp& stamp, Rect area, Ink ink);
    void fillNow(const Placement& placement, Rect area, Ink ink);
    /// Keeps a stroke of the frame for later, when the frame is to draw only what changed, and draws it otherwise.
    /// False when it is drawn now.
    bool keep(const Stroke& stroke);
    /// What a stroke over the area may change, within the clip.
    SDL_Rect reach(const Placement& placement, Rect area) const;
    /// Whether the source is drawn upright, one pixel to each of the target's.
    static bool onePixelEach(const Placement& placement, const SDL_Rect& source, Rect area);
    /// The pixels that differ from the last frame's, all that the frame's strokes reach when there is no telling.
    std::optional<SDL_Rect> changedArea();
    /// Draws the strokes kept, those that reach the area, within it.
    void drawKept(const std::optional<SDL_Rect>& area);
    /// Blends a tinted character into the target without the renderer, where that gives the renderer's very pixels.
    /// False where it is left to the renderer.
    bool blendHere(const Placement& placement, const Stamp& stamp, Rect area, Ink ink);
    /// What a software renderer draws on.
    SDL_Surface* target() const;
    /// The same, as the frame being drawn found it: asking the window for each stroke took thousands of calls.
    SDL_Surface* frameTarget() const { return frameTarget_ ? frameTarget_ : target(); }
    /// Draws here what can be drawn to the renderer's very pixels, and hands the rest to the renderer.
    void copy(const Placement& placement, SDL_Texture* texture, const SDL_Rect& source, Rect area, Ink ink);
    void copy(const Placement& placement, Raster& raster, const SDL_Rect& source, Rect area, Ink ink);
    void copyNow(const Placement& placement, Drawn drawn, const SDL_Rect& source, Rect area, Ink ink);
    /// Whether the renderer may still be handed a picture of that many pixels to stretch, turn or mirror in this
    /// frame, which it then counts against the frame.
    bool rendererTakes(float pixels);
    static void applyInk(SDL_Texture* texture, Ink ink);
    /// Clears the surface before the frame's first stroke. A software renderer takes about as long to clear the
    /// surface as to copy a picture over all of it.
    void clearOnce();
    /// The same before a stroke that may cover the whole stage, which leaves only the bars to clear where it replaces
    /// every pixel of it.
    void clearUnder(const SDL_Rect& stroke, bool replaces);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    bool software_;
    /// Draws on pixels of the opaque textures' format, which copies those quickest, and lets characters be blended
    /// here instead of by the renderer.
    bool opaqueTarget_;
    TextureCache pictures_;
    GlyphAtlas glyphs_;
    Letterbox letterbox_;
    SDL_Rect whole_{};  ///< The surface's pixels.
    bool cleared_ = false;
    std::vector<SDL_Rect> clips_;
    bool changesOnly_;
    bool keeping_ = false;  ///< While the stage renders, when the frame draws only what changed.
    bool drawingKept_ = false;
    bool redrawWhole_ = true;
    std::optional<SDL_Rect> within_;  ///< While kept strokes are drawn within a part of the surface.
    std::vector<Stroke> strokes_;
    std::vector<Stroke> lastStrokes_;
    const SDL_Surface* lastSurface_ = nullptr;
    std::uint64_t lastDropped_ = 0;
    std::uint64_t lastClears_ = 0;
    std::vector<SetGlyph> line_;          ///< Kept between calls to spare the allocation.
    SDL_Surface* frameTarget_ = nullptr;  ///< While a frame is drawn.
    float rendererPixelsLeft_ = 0;        ///< Of the frame being drawn, without a GPU.
};

}  // namespace lair::render
