// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Sdl.h"

namespace lair::render {
namespace {

/// Every alpha against every shade below: a column for each alpha, a row for each shade.
constexpr int kSide = 256;
// Widening one factor first makes the product a std::size_t; it comes to 65536, one coverage byte
// for each pixel of the square.
constexpr std::size_t kPixels = std::size_t{kSide} * kSide;

// Each call builds a new surface with the same contents, so two blends can start from equal
// backgrounds. Indexing by y * kSide relies on rows without padding, which holds because 32-bit
// pixels already meet SDL's four-byte row alignment.
Owned<SDL_Surface> shades() {
    auto surface =
        own(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, kOpaqueTextureFormat), "a surface of shades");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto shade = static_cast<Uint32>(y);
            // Shade 100 gives red 100, green 155 and blue 700 & 255 = 188, or 0x649bbc. Seven is
            // odd, so the blue term also takes each value from 0 to 255 once over the rows, and
            // every channel is tried with every background value.
            static_cast<Uint32*>(surface->pixels)[y * kSide + x] = shade << 16 | (255 - shade) << 8 | (shade * 7 & 255);
        }
    }
    return surface;
}

// The top byte is masked off because it carries no colour here: two ways of blending may leave
// different values in it and still draw the same picture.
Uint32 rgb(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * kSide + x] & 0xffffff;
}

// The same blend is done twice, by blendTinted from bare coverage bytes and by SDL from a white
// glyph whose alpha equals that coverage. Column x has coverage x and row y has shade y, so one
// pass over the square tries every pairing.
TEST(SoftwareBlending, ATintedCharacterBlendsToTheBitAsTheRenderersOwnBlit) {
    std::vector<std::uint8_t> coverage(kPixels);
    auto glyph = own(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888), "a glyph");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            coverage[std::size_t{kSide} * y + x] = static_cast<std::uint8_t>(x);
            // White is what lets the colour modulation below turn the glyph into exactly the ink,
            // since 255 scaled by ink / 255 is the ink. Column 128 holds 0x80ffffff.
            static_cast<Uint32*>(glyph->pixels)[y * kSide + x] = static_cast<Uint32>(x) << 24 | 0xffffff;
        }
    }
    SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
    // The inks range from opaque to an alpha of 1, which all but vanishes. The last, white at full
    // alpha, leaves SDL's modulation with nothing to change.
    for (const Color ink : {Color{0, 0, 0, 255}, Color{255, 200, 40, 255}, Color{90, 255, 255, 128},
                            Color{255, 255, 255, 77}, Color{13, 140, 251, 1}, Color{255, 255, 255, 255}}) {
        // The unary plus promotes each byte to int; without it the stream would print characters
        // instead of numbers.
        SCOPED_TRACE(testing::Message() << +ink.r << ' ' << +ink.g << ' ' << +ink.b << ' ' << +ink.a);
        const auto ours = shades();
        // In two parts whose widths are no multiple of the pixels that are blended at once.
        constexpr int kSplit = 129;
        blendTinted(coverage.data(), kSide, *ours, {0, 0, kSplit, kSide}, ink);
        // The pointer moves on by 129 while the row stride stays 256, so column 129 still reads
        // coverage 129. This part is 127 wide, and the two meet without a gap or an overlap.
        blendTinted(coverage.data() + kSplit, kSide, *ours, {kSplit, 0, kSide - kSplit, kSide}, ink);
        const auto theirs = shades();
        // Modulation stays on the glyph from one ink to the next, so colour and alpha are both set
        // again before each blit.
        SDL_SetSurfaceColorMod(glyph.get(), ink.r, ink.g, ink.b);
        SDL_SetSurfaceAlphaMod(glyph.get(), ink.a);
        ASSERT_EQ(SDL_BlitSurface(glyph.get(), nullptr, theirs.get(), nullptr), 0);
        // Counting the mismatches gives one failure per ink instead of up to 65536.
        int differing = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) differing += rgb(*ours, x, y) != rgb(*theirs, x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

// The lists make 3 * 3 * 5 * 3 = 135 rectangles, and every ordered pair is tried, each with itself
// too. Among them are empty and negative sizes and edges that only touch, such as x 0 with width 2
// beside x 2.
TEST(Rectangles, MeetAsSdlSaysTheyDo) {
    std::vector<SDL_Rect> rectangles;
    for (const int x : {-3, 0, 2}) {
        for (const int y : {-1, 0, 4}) {
            for (const int w : {-1, 0, 1, 2, 6}) {
                for (const int h : {0, 3, 5}) rectangles.push_back({x, y, w, h});
            }
        }
    }
    int differing = 0;
    for (const SDL_Rect& one : rectangles) {
        for (const SDL_Rect& other : rectangles) {
            SDL_Rect theirs{7, 7, 7, 7}, ours = theirs;
            const bool meet = SDL_IntersectRect(&one, &other, &theirs) == SDL_TRUE;
            // The resulting rectangle is compared only when the two meet; otherwise just the
            // answers have to agree.
            differing += intersect(one, other, ours) != meet || overlap(one, other) != meet ||
                         (meet && !SDL_RectEquals(&ours, &theirs));
            // Into one of them, as callers narrow a rectangle in place.
            SDL_Rect narrowed = one;
            // The result overwrites an input here, so intersect must read what it needs before it
            // writes. With {0, 0, 6, 5} and {2, 4, 6, 5} the answer is {2, 4, 4, 1}; storing x = 2
            // before working out the old right edge would make the width 6.
            differing += intersect(narrowed, other, narrowed) != meet || (meet && !SDL_RectEquals(&narrowed, &theirs));
        }
    }
    EXPECT_EQ(differing, 0);
}

/// A picture drawn through the software renderer and by `copyHere` on twin surfaces.
class SoftwareCopies : public testing::Test {
protected:
    // 61 is 7 * 8 + 4 + 1, so a full row does not divide evenly into groups of eight or four
    // pixels.
    static constexpr int kWidth = 61, kHeight = 47;

    // Both surfaces get the same varied background, so a later difference can only come from the
    // drawing. The product wraps as unsigned arithmetic, and the shift by 8 leaves the top byte
    // zero.
    SoftwareCopies() {
        for (SDL_Surface* surface : {theirs.get(), ours.get()}) {
            auto* const pixels = static_cast<Uint32*>(surface->pixels);
            for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = static_cast<Uint32>(i * 2654435761U) >> 8;
        }
    }

    /// Pixels of every kind of alpha, in runs as in pictures, so that four neighbours are often alike.
    Owned<SDL_Texture> texture(Uint32 format, SDL_ScaleMode scaling) {
        // Streaming access is what allows the texture to be locked and written below.
        auto made = own(SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, 23, 19), "a texture");
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(made.get(), nullptr, &pixels, &pitch);
        Uint32 seed = 7;
        for (int y = 0; y < 19; ++y) {
            for (int x = 0; x < 23; ++x) {
                // The seed restarts at 7 in each call and advances once per pixel, so every
                // texture made here gets the same sequence of values whatever its format.
                seed = seed * 1103515245 + 12345;
                const Uint32 kinds[] = {0, 255, seed >> 24};
                // A kind lasts for three columns and moves on by one with each row: row 0 starts
                // with three clear, three opaque and three varied pixels, row 1 with three opaque
                // ones. Clear pixels keep a colour, so one that leaked through a blend would show.
                const Uint32 alpha = kinds[(x / 3 + y) % 3];
                // SDL gives the pitch in bytes, hence the division by 4 to count in pixels.
                static_cast<Uint32*>(pixels)[y * pitch / 4 + x] = alpha << 24 | (seed >> 4 & 0xffffff);
            }
        }
        SDL_UnlockTexture(made.get());
        SDL_SetTextureScaleMode(made.get(), scaling);
        return made;
    }

    // This reads the surface's memory directly, so drawing still queued in the renderer is not
    // seen. The top byte is ignored, as in rgb().
    int differing() const {
        int count = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            count += ((static_cast<const Uint32*>(theirs->pixels)[i] ^ static_cast<const Uint32*>(ours->pixels)[i]) &
                      0xffffff) != 0;
        }
        return count;
    }

    // The renderer draws on this surface without owning it, so the surface is declared first: it
    // is then built before the renderer and destroyed after it.
    Owned<SDL_Surface> theirs = own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, kOpaqueTextureFormat), "a");
    Owned<SDL_Surface> ours = own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, kOpaqueTextureFormat), "b");
    Owned<SDL_Renderer> renderer = own(SDL_CreateSoftwareRenderer(theirs.get()), "a renderer");
};

TEST_F(SoftwareCopies, DrawTheRenderersVeryPixels) {
    constexpr SDL_Rect kAll{0, 0, kWidth, kHeight};
    constexpr Color kPlain{255, 255, 255, 255};
    constexpr SDL_BlendMode kNone = SDL_BLENDMODE_NONE, kBlend = SDL_BLENDMODE_BLEND, kAdd = SDL_BLENDMODE_ADD;
    struct Case {
        const char* what;
        SDL_Rect source, target, clip;
        Color ink;
        SDL_BlendMode blend;
    };
    // Cases are drawn over one another without a reset, so a mismatch can show up again in later
    // cases and the first failure is the one to study. In the clipped case the target starts at
    // column -5 and row 35, which leaves 18 columns and 12 rows to draw, beginning at source
    // column 5.
    const Case cases[] = {
        {"one to one", {0, 0, 23, 19}, {5, 3, 23, 19}, kAll, kPlain, kBlend},
        {"one to one, replacing", {2, 1, 17, 11}, {40, 30, 17, 11}, kAll, kPlain, kNone},
        {"one to one, tinted", {0, 0, 23, 19}, {5, 3, 23, 19}, kAll, {200, 90, 255, 255}, kBlend},
        {"one to one, faded", {0, 0, 23, 19}, {5, 3, 23, 19}, kAll, {255, 255, 255, 77}, kBlend},
        {"one to one, replacing tinted", {0, 0, 23, 19}, {5, 3, 23, 19}, kAll, {30, 250, 128, 255}, kNone},
        {"one to one, adding", {0, 0, 23, 19}, {5, 3, 23, 19}, kAll, kPlain, kAdd},
        {"one to one, clipped and off the edges", {0, 0, 23, 19}, {-5, 35, 23, 19}, {0, 10, 50, 37}, kPlain, kBlend},
        {"stretched", {3, 2, 8, 7}, {1, 1, 59, 13}, kAll, kPlain, kBlend},
        {"stretched along one side", {3, 2, 9, 7}, {1, 20, 9, 26}, kAll, kPlain, kBlend},
        {"shrunk", {0, 0, 23, 19}, {30, 4, 11, 9}, kAll, kPlain, kBlend},
        {"stretched, tinted and faded", {0, 0, 23, 19}, {2, 2, 50, 40}, kAll, {90, 255, 40, 140}, kBlend},
        {"stretched, replacing", {1, 1, 13, 5}, {2, 2, 50, 40}, kAll, kPlain, kNone},
        {"stretched, adding tinted", {0, 0, 23, 19}, {2, 2, 50, 40}, kAll, {250, 128, 255, 190}, kAdd},
        {"stretched and clipped", {3, 2, 8, 7}, {2, 2, 57, 41}, {13, 7, 29, 17}, kPlain, kBlend},
        {"stretched off the edges", {3, 2, 8, 7}, {-10, 30, 75, 30}, kAll, kPlain, kBlend},
        {"stretched off the edges, faded", {3, 2, 8, 7}, {-10, 30, 75, 30}, kAll, {255, 255, 255, 200}, kBlend},
    };
    const auto picture = texture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeNearest);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        // The renderer and the texture keep these settings between cases, so each case sets all of
        // them; copyHere is handed the same values as arguments.
        SDL_RenderSetClipRect(renderer.get(), &one.clip);
        SDL_SetTextureColorMod(picture.get(), one.ink.r, one.ink.g, one.ink.b);
        SDL_SetTextureAlphaMod(picture.get(), one.ink.a);
        SDL_SetTextureBlendMode(picture.get(), one.blend);
        ASSERT_EQ(SDL_RenderCopy(renderer.get(), picture.get(), &one.source, &one.target), 0);
        // A false result means the copy was left to the renderer, and comparing the surfaces would
        // then say nothing about copyHere.
        ASSERT_TRUE(
            copyHere(renderer.get(), picture.get(), one.source, *ours, one.target, one.clip, one.ink, one.blend));
        EXPECT_EQ(differing(), 0);
    }
}

// Source and target are both 21 by 15, so linear scaling has nothing to interpolate and copyHere
// takes the copy on. A smooth texture that is stretched is refused in the last test.
TEST_F(SoftwareCopies, CopyAnOpaqueTextureAsItIs) {
    const auto picture = texture(kOpaqueTextureFormat, SDL_ScaleModeLinear);
    const SDL_Rect source{1, 2, 21, 15}, target{20, 20, 21, 15}, clip{0, 0, kWidth, kHeight};
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), picture.get(), &source, &target);
    // The renderer may queue its drawing; flushing puts the pixels on the surface before they are
    // compared.
    SDL_RenderFlush(renderer.get());
    EXPECT_TRUE(
        copyHere(renderer.get(), picture.get(), source, *ours, target, clip, {255, 255, 255, 255}, SDL_BLENDMODE_NONE));
    EXPECT_EQ(differing(), 0);
}

TEST_F(SoftwareCopies, DrawRowsOfEveryShortWidthUpToTheSurfacesLastPixel) {
    // The last few pixels of a row are blended together with those before them, after as many eights and fours as
    // the row holds: rows of every width the texture has, taken from its last pixels and drawn on the surface's,
    // blended, tinted and faded, and added.
    constexpr SDL_Rect kAll{0, 0, kWidth, kHeight};
    const auto picture = texture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeNearest);
    for (const auto& [ink, blend] : {std::pair{Color{255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
                                     {Color{90, 255, 40, 140}, SDL_BLENDMODE_BLEND},
                                     {Color{250, 128, 255, 190}, SDL_BLENDMODE_ADD}}) {
        SDL_SetTextureColorMod(picture.get(), ink.r, ink.g, ink.b);
        SDL_SetTextureAlphaMod(picture.get(), ink.a);
        SDL_SetTextureBlendMode(picture.get(), blend);
        for (int width = 1; width <= 23; ++width) {
            SCOPED_TRACE(testing::Message() << width << " wide, blend " << blend << ", alpha " << int{ink.a});
            // Both rectangles end at the last column and row of what they lie on. Width 13 takes
            // source columns 10 to 22 to surface columns 48 to 60: an eight, a four and one pixel
            // over. Widths below four have no full group before them.
            const SDL_Rect source{23 - width, 16, width, 3}, target{kWidth - width, kHeight - 3, width, 3};
            ASSERT_EQ(SDL_RenderCopy(renderer.get(), picture.get(), &source, &target), 0);
            SDL_RenderFlush(renderer.get());
            ASSERT_TRUE(copyHere(renderer.get(), picture.get(), source, *ours, target, kAll, ink, blend));
            EXPECT_EQ(differing(), 0);
        }
    }
}

// Each refusal must return false and also leave the surface alone. The renderer draws nothing in
// this test, so the final comparison would count any pixel copyHere had changed.
TEST_F(SoftwareCopies, LeaveToTheRendererWhatTheyDoNotDrawTheSame) {
    const auto smooth = texture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeLinear);
    const auto sharp = texture(SDL_PIXELFORMAT_ARGB8888, SDL_ScaleModeNearest);
    const auto opaque = texture(kOpaqueTextureFormat, SDL_ScaleModeNearest);
    const SDL_Rect source{0, 0, 23, 19}, whole{0, 0, kWidth, kHeight};
    const SDL_Rect same{2, 2, 23, 19}, stretched{2, 2, 40, 30};
    constexpr Color kPlain{255, 255, 255, 255};
    EXPECT_FALSE(copyHere(renderer.get(), smooth.get(), source, *ours, stretched, whole, kPlain, SDL_BLENDMODE_BLEND));
    EXPECT_FALSE(copyHere(renderer.get(), sharp.get(), source, *ours, same, whole, kPlain, SDL_BLENDMODE_MOD));
    EXPECT_FALSE(copyHere(renderer.get(), opaque.get(), source, *ours, same, whole, kPlain, SDL_BLENDMODE_BLEND));
    // This clip reaches to column 70 and row 60 on a surface of 61 by 47, and it does not touch
    // the target, which ends before column 25 and row 21.
    EXPECT_FALSE(
        copyHere(renderer.get(), sharp.get(), source, *ours, same, {50, 40, 20, 20}, kPlain, SDL_BLENDMODE_BLEND));
    EXPECT_EQ(differing(), 0);
}

}  // namespace
}  // namespace lair::render
