// Area: platform
#include <gmock/gmock.h>

#include <cstring>

#include "platform/render/TextureCache.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

// Checks that a raster comes out of the texture cache with the same pixels whether it was just
// rasterised or read back from disk, and how a bitmap is laid out for a texture. A small picture
// counts its own rasterisations, which tells the two ways apart. Each run gets a new store and
// cache over one shared folder, so only the files carry anything from run to run. The pixels are
// judged by drawing the texture through a software renderer and reading its surface.
constexpr int kWidth = 5;
constexpr int kHeight = 3;

/// A picture of a different colour at every pixel, with one half clear pixel unless it is opaque.
class Patches final : public PictureSource {
public:
    explicit Patches(bool opaque) : PictureSource({kWidth, kHeight}), opaque_(opaque) {}

    // Red tells the column and green the row, so a shifted or swapped pixel shows. The largest
    // values, 163, 200 and 136, fit a byte at this size. The size asked for must be at least 4 by
    // 2 when the picture is not opaque, because pixel (3, 1) is changed.
    Bitmap rasterise(int width, int height) const override {
        ++rasterised;
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.at(x, y) = {static_cast<std::uint8_t>(40 * x + 3), static_cast<std::uint8_t>(200 - 60 * y),
                                   static_cast<std::uint8_t>(17 * x * y), 255};
            }
        }
        if (!opaque_) bitmap.at(3, 1).a = 128;
        return bitmap;
    }
    // Both kinds of picture are stored in the same folder, so they need different identities to be
    // told apart.
    std::string identity() const override { return opaque_ ? "opaque patches" : "patches"; }

    mutable int rasterised = 0;

private:
    bool opaque_;
};

/// What the renderer copies from the texture, each pixel as a colour.
std::vector<Color> drawn(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture) {
    // Without blending the copy replaces the target, alpha included, so nothing left by an earlier
    // run mixes into the half clear pixel.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    std::vector<Color> colours;
    for (int y = 0; y < surface->h; ++y) {
        const auto* const row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The casts keep the lowest byte: 0x807b8c33, the half clear pixel, gives 123, 140, 51
            // and alpha 128.
            colours.push_back({static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
                               static_cast<std::uint8_t>(row[x]), static_cast<std::uint8_t>(row[x] >> 24)});
        }
    }
    return colours;
}

TEST(TextureCache, ARasterReadFromTheStoreIsTheOneRasterisedAnew) {
    const storage::TemporaryDirectory folder;
    const auto surface =
        own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), "a target");
    const auto renderer = own(SDL_CreateSoftwareRenderer(surface.get()), "a renderer");
    for (const bool opaque : {false, true}) {
        // The plain look has to come first: it leaves its raster in the folder, and the grey pass
        // then needs no rasterising of its own.
        for (const bool grey : {false, true}) {
            SCOPED_TRACE(testing::Message() << (opaque ? "opaque" : "half clear") << (grey ? ", greyed" : ""));
            const auto picture = std::make_shared<Patches>(opaque);
            Bitmap wanted = picture->rasterise(kWidth, kHeight);
            if (grey) std::ranges::transform(wanted.pixels, wanted.pixels.begin(), greyed);
            const RasterLook look{.grey = grey, .copied = true};
            for (const char* run : {"rasterised", "read back"}) {
                SCOPED_TRACE(run);
                RasterStore store(folder.path());
                TextureCache cache(renderer.get(), &store, true);
                Raster& raster = cache.raster(*picture, kWidth, kHeight, look);
                EXPECT_EQ(raster.copyOnly, opaque);
                EXPECT_EQ(raster.opaqueMiddle, opaque);
                std::vector<Color> pixels = drawn(renderer.get(), surface.get(), cache.texture(raster));
                // An opaque texture has no alpha to give.
                if (opaque) std::ranges::for_each(pixels, [](Color& colour) { colour.a = 255; });
                EXPECT_EQ(pixels, wanted.pixels);
            }
            // Once for the pixels wanted, and once for the first run unless the plain look kept them already.
            EXPECT_EQ(picture->rasterised, grey ? 1 : 2);
        }
    }
}

TEST(TextureCache, ARasterLargerThanItsPictureIsClearBeyondIt) {
    Bitmap bitmap(2, 1);
    bitmap.pixels = {{10, 20, 30, 255}, {200, 100, 50, 60}};
    const Pixels pixels = inTextureOrder(bitmap, 3, 2);
    std::vector<Uint32> words(6);
    // The copy below fills exactly six words, so a larger result must stop the test here.
    ASSERT_EQ(pixels.bytes(), words.size() * 4);
    std::memcpy(words.data(), pixels.data(), pixels.bytes());
    // Alpha is the highest byte, then red, green and blue: 10, 20, 30 at alpha 255 is 0xff0a141e.
    // The third word is the added column and the last three are the added row.
    EXPECT_THAT(words, testing::ElementsAre(0xff0a141e, 0x3cc86432, 0, 0, 0, 0));
}

}  // namespace
}  // namespace lair::render
