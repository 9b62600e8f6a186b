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
    const Owned<SDL_Surface> original(surface);
    if (!original) return {};
    const auto converted = own(SDL_ConvertSurfaceFormat(surface, kBitmapFormat, 0), "a bitmap");
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, kBitmapFormat, converted->pixels, converted->pitch, kBitmapFormat,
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
    std::vector<Uint32> converted(bitmap.pixels.size());
    SDL_ConvertPixels(bitmap.width, bitmap.height, kBitmapFormat, bitmap.pixels.data(), pitch, kTextureFormat,
                      converted.data(), pitch);
    const SDL_Rect area{left, top, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, converted.data(), pitch);
}

}  // namespace lair::render
