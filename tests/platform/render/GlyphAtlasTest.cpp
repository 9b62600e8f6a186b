// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Fonts.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

/// A software renderer and a store of its own for each test, where the atlas keeps coverage as the canvas asks.
class KeptGlyphs : public testing::Test {
protected:
    // A fatal assertion cannot stand in a constructor; failing here keeps the test's body from
    // running with a null renderer.
    void SetUp() override { ASSERT_TRUE(renderer); }

    const storage::TemporaryDirectory folder;
    RasterStore store{folder.path()};
    Fonts fonts;
    // Declared before the renderer that draws into it, and so destroyed after it.
    const Owned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, kOpaqueTextureFormat)};
    const Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(KeptGlyphs, KeepsEveryDigitOfASizeOnceOneIsDrawnAnew) {
    {
        // The block ends the atlas before the sheet is opened, so the answers below come from what
        // reached the disk.
        GlyphAtlas atlas(renderer.get(), fonts, &store, true);
        EXPECT_FALSE(atlas.glyph(U'A', false, 12).body.blank());
        EXPECT_FALSE(atlas.glyph(U'7', true, 12).body.blank());
    }
    // The sheet is all that the store holds.
    const GlyphSheet sheet(std::filesystem::directory_iterator(folder.path())->path());
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        // Only the 7 was asked for in bold, yet 0 to 9 are expected; the A brings no B with it.
        EXPECT_TRUE(sheet.holds(digit, true, 12)) << static_cast<char>(digit);
        EXPECT_FALSE(sheet.holds(digit, false, 12)) << "only the weight drawn";
    }
    EXPECT_TRUE(sheet.holds(U'A', false, 12));
    EXPECT_FALSE(sheet.holds(U'B', false, 12));
}

/// A stamp's coverage, row by row.
std::vector<std::uint8_t> coverageOf(const Stamp& stamp) {
    std::vector<std::uint8_t> alphas;
    for (int y = 0; y < stamp.source.h; ++y) {
        // Steps by the stride but copies only the stamp's width, so stamps stored with different
        // strides still compare equal.
        const std::uint8_t* const row = stamp.coverage + std::ptrdiff_t{y} * stamp.coverageStride;
        alphas.insert(alphas.end(), row, row + stamp.source.w);
    }
    return alphas;
}

TEST_F(KeptGlyphs, OutlinesAKeptCharacterAsItOutlinedItWhenDrawnAnew) {
    // Goes first, while the store is still empty, and stays alive to the end because a stamp only
    // points at its coverage.
    GlyphAtlas anew(renderer.get(), fonts, &store, true);
    const Glyph drawn = anew.glyph(U'g', false, 31);
    // Two blank outlines would compare equal and prove nothing.
    ASSERT_FALSE(drawn.outline.blank());
    GlyphAtlas kept(renderer.get(), fonts, &store, true);
    const Glyph read = kept.glyph(U'g', false, 31);
    // Pointers to members let the same checks run on the body and on the outline.
    for (const auto part : {&Glyph::body, &Glyph::outline}) {
        const Stamp &one = drawn.*part, &other = read.*part;
        EXPECT_EQ(one.left, other.left);
        EXPECT_EQ(one.top, other.top);
        EXPECT_EQ(one.source.w, other.source.w);
        EXPECT_EQ(one.source.h, other.source.h);
        EXPECT_EQ(coverageOf(one), coverageOf(other));
    }
}

}  // namespace
}  // namespace lair::render
