#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/storage/Files.h"

namespace lair::render {
namespace {

constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;
/// The one that every renderer takes as it is, and that the software renderer has its fast blits for.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kPixelBytes = sizeof(Color);
constexpr Uint32 kClear = 0;

/// The same colour in the texture's order of the channels.
Uint32 texturePixel(Color color) {
    return Uint32{color.a} << 24 | Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
}

/// The same for a run of pixels, two at a time: in memory the texture's order is the bitmap's with red and blue
/// swapped, which is twice as quick to do on a pair as to rebuild each pixel from its channels.
void toTextureOrder(const Color* from, std::size_t count, Uint32* to) {
    static_assert(std::endian::native == std::endian::little, "the pairs are swapped as little-endian words");
    constexpr std::uint64_t kStay = 0xff00ff00'ff00ff00;
    constexpr std::uint64_t kSwap = 0x000000ff'000000ff;
    std::size_t at = 0;
    for (; at + 2 <= count; at += 2) {
        std::uint64_t pair = 0;
        std::memcpy(&pair, from + at, sizeof pair);
        pair = (pair & kStay) | (pair >> 16 & kSwap) | (pair & kSwap) << 16;
        std::memcpy(to + at, &pair, sizeof pair);
    }
    if (at < count) to[at] = texturePixel(from[at]);
}

}  // namespace

Bitmap toBitmap(SDL_Surface* surface) {
    Owned<SDL_Surface> source(surface);
    if (!source) return {};
    if (source->format->format != kBitmapFormat) {
        source = own(SDL_ConvertSurfaceFormat(source.get(), kBitmapFormat, 0), "a bitmap");
    }
    Bitmap bitmap(source->w, source->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, kBitmapFormat, source->pixels, source->pitch, kBitmapFormat,
                      bitmap.pixels.data(), bitmap.width * kPixelBytes);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.empty()) return false;
    storage::createDirectories(storage::Path(path).parent_path());
    const Owned<SDL_Surface> view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()),
                                                                     bitmap.width, bitmap.height, 8 * kPixelBytes,
                                                                     bitmap.width * kPixelBytes, kBitmapFormat));
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

Owned<SDL_Texture> createTexture(SDL_Renderer* renderer, int width, int height, bool opaque) {
    const Uint32 format = opaque ? kOpaqueTextureFormat : kTextureFormat;
    auto texture = own(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height), "a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void upload(const Bitmap& bitmap, SDL_Texture* texture, int left, int top) {
    if (bitmap.empty()) return;
    // In strips, because fresh memory for a second copy of a backdrop costs more than converting it.
    constexpr int kStripRows = 32;
    const auto width = static_cast<std::size_t>(bitmap.width);
    const auto strip = std::make_unique_for_overwrite<Uint32[]>(width * std::min(bitmap.height, kStripRows));
    for (int y = 0; y < bitmap.height; y += kStripRows) {
        const SDL_Rect area{left, top + y, bitmap.width, std::min(kStripRows, bitmap.height - y)};
        toTextureOrder(bitmap.row(y), width * static_cast<std::size_t>(area.h), strip.get());
        SDL_UpdateTexture(texture, &area, strip.get(), bitmap.width * kPixelBytes);
    }
}

void uploadFramed(const Bitmap& bitmap, SDL_Texture* texture, int left, int top, int gutter) {
    const SDL_Rect area{left, top, bitmap.width + 2 * gutter, bitmap.height + 2 * gutter};
    std::vector<Uint32> patch(static_cast<std::size_t>(area.w * area.h), kClear);
    for (int y = 0; y < bitmap.height; ++y) {
        const Color* const row = bitmap.row(y);
        std::transform(row, row + bitmap.width, patch.begin() + std::ptrdiff_t{y + gutter} * area.w + gutter,
                       [](Color color) { return color.a == 0 ? kClear : texturePixel(color); });
    }
    SDL_UpdateTexture(texture, &area, patch.data(), area.w * kPixelBytes);
}

}  // namespace lair::render
