#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include "platform/storage/Files.h"

namespace lair::render {
namespace {

constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;
/// The one that every renderer takes as it is, and that the software renderer has its fast blits for.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kPixelBytes = sizeof(Color);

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

Owned<SDL_Texture> createTexture(SDL_Renderer* renderer, int width, int height) {
    auto texture =
        own(SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height), "a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void upload(const Bitmap& bitmap, SDL_Texture* texture, int left, int top) {
    if (bitmap.empty()) return;
    const int pitch = bitmap.width * kPixelBytes;
    // In strips, because fresh memory for a second copy of a backdrop costs more than converting it.
    constexpr int kStripRows = 32;
    std::vector<Uint32> strip(static_cast<std::size_t>(bitmap.width * std::min(bitmap.height, kStripRows)));
    for (int y = 0; y < bitmap.height; y += kStripRows) {
        const SDL_Rect area{left, top + y, bitmap.width, std::min(kStripRows, bitmap.height - y)};
        const Color* const rows = bitmap.pixels.data() + std::ptrdiff_t{y} * bitmap.width;
        SDL_ConvertPixels(area.w, area.h, kBitmapFormat, rows, pitch, kTextureFormat, strip.data(), pitch);
        SDL_UpdateTexture(texture, &area, strip.data(), pitch);
    }
}

}  // namespace lair::render
