// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Sdl.h"

namespace lair::render {
namespace {

/// Every alpha against every shade below: a column for each alpha, a row for each shade.
constexpr int kSide = 256;
constexpr std::size_t kPixels = std::size_t{kSide} * kSide;

Owned<SDL_Surface> shades() {
    auto surface =
        own(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, kOpaqueTextureFormat), "a surface of shades");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto shade = static_cast<Uint32>(y);
            static_cast<Uint32*>(surface->pixels)[y * kSide + x] = shade << 16 | (255 - shade) << 8 | (shade * 7 & 255);
        }
    }
    return surface;
}

Uint32 rgb(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * kSide + x] & 0xffffff;
}

TEST(SoftwareBlending, ATintedCharacterBlendsToTheBitAsTheRenderersOwnBlit) {
    std::vector<std::uint8_t> coverage(kPixels);
    auto glyph = own(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888), "a glyph");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            coverage[std::size_t{kSide} * y + x] = static_cast<std::uint8_t>(x);
            static_cast<Uint32*>(glyph->pixels)[y * kSide + x] = static_cast<Uint32>(x) << 24 | 0xffffff;
        }
    }
    SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
    for (const Color ink : {Color{0, 0, 0, 255}, Color{255, 200, 40, 255}, Color{90, 255, 255, 128},
                            Color{255, 255, 255, 77}, Color{13, 140, 251, 1}, Color{255, 255, 255, 255}}) {
        SCOPED_TRACE(testing::Message() << +ink.r << ' ' << +ink.g << ' ' << +ink.b << ' ' << +ink.a);
        const auto ours = shades();
        // In two parts whose widths are no multiple of the pixels that are blended at once.
        constexpr int kSplit = 129;
        blendTinted(coverage.data(), kSide, *ours, {0, 0, kSplit, kSide}, ink);
        blendTinted(coverage.data() + kSplit, kSide, *ours, {kSplit, 0, kSide - kSplit, kSide}, ink);
        const auto theirs = shades();
        SDL_SetSurfaceColorMod(glyph.get(), ink.r, ink.g, ink.b);
        SDL_SetSurfaceAlphaMod(glyph.get(), ink.a);
        ASSERT_EQ(SDL_BlitSurface(glyph.get(), nullptr, theirs.get(), nullptr), 0);
        int differing = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) differing += rgb(*ours, x, y) != rgb(*theirs, x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace lair::render
