#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/GlyphSheet.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Sdl.h"

namespace lair::render {

class Fonts;
struct Alphas;
struct GlyphImage;

/// A patch of an atlas page, placed from the pen's position on the baseline. A blank has an empty source.
struct Stamp {
    std::size_t page = 0;
    SDL_Rect source{};
    int left = 0;
    int top = 0;
    /// When the atlas keeps it and the patch is white: the patch's alpha, its rows `coverageStride` apart.
    const std::uint8_t* coverage = nullptr;
    int coverageStride = 0;
    /// Whether the page's texture holds the patch. One with coverage is put there only when the renderer is to draw
    /// it, as most are blended by whoever keeps the coverage.
    mutable bool inPage = true;

    bool blank() const { return source.w <= 0; }
};

/// A character ready to be stamped: its body, its outline and how far it moves the pen.
struct Glyph {
    Stamp body;
    Stamp outline;
    float advance = 0;  ///< As a fraction of the font size.
    bool coloured = false;
};

/// Packs the characters drawn so far into a few large textures, so that a changing text rasterises nothing and the
/// renderer can draw its characters in one batch.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 512;

    /// Reads from the store, when given, the glyphs of earlier runs, and keeps there those it draws anew. With
    /// `keepCoverage`, each page has a copy of its alpha in memory as well, for whoever blends characters themselves.
    GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, RasterStore* store = nullptr, bool keepCoverage = false)
        : renderer_(renderer), fonts_(fonts), store_(store), keepCoverage_(keepCoverage) {}

    /// `now` is the running time of the scene, in seconds.
    void beginFrame(double now) { now_ = now; }
    /// Good until the frame ends.
    const Glyph& glyph(char32_t character, bool bold, float pixelSize);
    /// The texture for the renderer to draw a stamp of the atlas from. It puts the stamp there first if it is not
    /// there yet, and makes the page's texture if it has none yet.
    SDL_Texture* texture(const Stamp& stamp);

    /// Starts afresh once the pages exceed their budget, or once most of what they hold has gone unseen for minutes:
    /// what is still on screen comes back on the next frame.
    void endFrame();
    void clear();
    /// How often the atlas has started afresh, after which its pages and glyphs may lie where others lay.
    std::uint64_t clears() const { return clears_; }

private:
    /// A row of a page, filled from the left with patches of about one height.
    struct Shelf {
        std::size_t page;
        int top;
        int height;
        int used;
    };
    struct Entry {
        Glyph glyph;
        double lastDrawn;
    };

    /// As the store keeps them, where there is one: growing every outline anew took longer than drawing the start's
    /// texts. Otherwise they are `drawn`.
    std::optional<KeptShapes> kept(char32_t character, bool bold, float pixelSize, GlyphShapes& drawn);
    /// Drawn by the fonts, and the outline grown by a radius that goes with the size.
    GlyphShapes drawn(char32_t character, bool bold, float pixelSize);
    /// No patch when it would be empty or larger than a page.
    Stamp reserve(int width, int height, int left, int top);
    SDL_Texture* pageTexture(std::size_t page);
    Stamp place(const Bitmap& bitmap, int left, int top);
    void place(Glyph& glyph, const GlyphView& body, const GlyphView& outline, bool lasting);
    /// A white patch, as a character to be tinted is. Where coverage is kept, that is all that is kept until the
    /// renderer needs the patch: the pixels themselves where they last as long as the atlas, as a sheet's do, and a
    /// copy of them otherwise.
    Stamp place(const GlyphView& white, bool lasting);
    Shelf& shelfFor(int width, int height);
    bool mostlyForgotten() const;

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    RasterStore* store_;
    std::optional<GlyphSheet> sheet_;  ///< Read from the store at the first character drawn.
    bool keepCoverage_;
    std::unordered_map<std::uint64_t, Entry> glyphs_;
    /// Where coverage is kept, a page's texture is made only once the renderer is to draw a patch of it.
    std::vector<Owned<SDL_Texture>> pages_;
    std::vector<std::unique_ptr<std::uint8_t[]>> coverage_;  ///< Of each page, when kept.
    std::vector<Shelf> shelves_;
    double now_ = 0;
    double swept_ = 0;
    std::uint64_t clears_ = 0;
};

}  // namespace lair::render
