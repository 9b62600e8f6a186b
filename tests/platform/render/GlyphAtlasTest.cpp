// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Fonts.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

TEST(GlyphAtlas, KeepsEveryDigitOfASizeOnceOneIsDrawnAnew) {
    const storage::TemporaryDirectory folder;
    RasterStore store(folder.path());
    Fonts fonts;
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, kOpaqueTextureFormat));
    const Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    {
        GlyphAtlas atlas(renderer.get(), fonts, &store, true);
        EXPECT_FALSE(atlas.glyph(U'A', false, 12).body.blank());
        EXPECT_FALSE(atlas.glyph(U'7', true, 12).body.blank());
    }
    // The sheet is all that the store holds.
    const GlyphSheet sheet(std::filesystem::directory_iterator(folder.path())->path());
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        EXPECT_TRUE(sheet.holds(digit, true, 12)) << static_cast<char>(digit);
        EXPECT_FALSE(sheet.holds(digit, false, 12)) << "only the weight drawn";
    }
    EXPECT_TRUE(sheet.holds(U'A', false, 12));
    EXPECT_FALSE(sheet.holds(U'B', false, 12));
}

}  // namespace
}  // namespace lair::render
