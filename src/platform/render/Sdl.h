#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"

namespace lair::render {

/// Frees whatever SDL made, each kind by its own call.
struct SdlRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlRelease>;

/// Takes what an SDL call made. Throws `std::runtime_error` with SDL's reason when it made nothing.
template <class T>
Owned<T> own(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string("Cannot create ") + what + ": " + SDL_GetError());
    return Owned<T>(made);
}

/// Has SDL's large blocks, which it clears as soon as it has them, handed over with all their pages in place: asking
/// for them all at once costs the system about half of what a fault on each page does. They still come from SDL's
/// own allocator, and everything else is left to it.
void allocateLargeBlocksWhole();

/// Takes over the surface. A null one gives an empty bitmap.
Bitmap toBitmap(SDL_Surface* surface);
/// Creates the file's folders too.
bool writePng(const Bitmap& bitmap, const std::string& path);

/// The format of an opaque texture: the same bytes as any other, with the alpha channel left unread.
constexpr Uint32 kOpaqueTextureFormat = SDL_PIXELFORMAT_XRGB8888;

/// An empty texture that is filtered smoothly when stretched. An opaque one takes only pixels that cover what lies
/// below, and should be drawn as a plain copy: onto a target of its own format, that is one copy of memory a row.
Owned<SDL_Texture> createTexture(SDL_Renderer* renderer, int width, int height, bool opaque = false);

/// A texture's pixels to be written, four bytes each in its own order of the channels, rows `pitch` bytes apart. They
/// are the texture's own where its renderer hands them out, which a software one does; elsewhere they are clear memory
/// of their own, which goes to the texture at the end.
class TexturePixels {
public:
    explicit TexturePixels(SDL_Texture* texture);
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::byte* data() { return pixels_; }
    std::ptrdiff_t pitch() const { return pitch_; }
    /// Writes the bitmap in, its top left corner at the texture's.
    void copy(const Bitmap& bitmap);
    bool opaqueIn(const SDL_Rect& area) const;
    /// Changes each pixel as `change` does a colour.
    void transform(Color (*change)(Color));

private:
    Uint32* row(int y) { return reinterpret_cast<Uint32*>(pixels_ + std::ptrdiff_t{y} * pitch_); }

    SDL_Texture* texture_;
    int width_ = 0;
    int height_ = 0;
    bool locked_ = false;
    std::vector<Uint32> own_;  ///< Where the texture's own cannot be had.
    std::byte* pixels_ = nullptr;
    std::ptrdiff_t pitch_ = 0;
};
/// The same inside a frame of `gutter` clear pixels, from the frame's top left corner. A wholly transparent pixel goes
/// in clear too, so that a stretched patch fades into the frame the same way all round.
void uploadFramed(const Bitmap& bitmap, SDL_Texture* texture, int left, int top, int gutter);
/// The same for white of the given alpha, its rows `stride` apart, into the area and its frame.
void uploadWhiteFramed(const std::uint8_t* alphas, int stride, SDL_Texture* texture, const SDL_Rect& area, int gutter);

/// Blends white of the given alpha, its rows `stride` apart, tinted by the ink onto an area of a surface of the opaque
/// textures' format, to the bit as SDL's own blit of a tinted texture with alpha blending does, or for untinted white
/// its quicker blit of an untinted one. That blit works the whole sum out for every pixel; here clear pixels are
/// skipped, solid ones just written and the channels of the rest worked on together.
void blendTinted(const std::uint8_t* coverage, int stride, SDL_Surface& surface, const SDL_Rect& area, Color ink);

/// Draws part of a texture upright on a surface of the opaque textures' format, to the bit as the software renderer
/// would when it next runs its queue: one to one or stretched by repeating the nearest pixels, coloured and faded by
/// `ink`, within `clip`. What the renderer has yet to draw goes first. The renderer works every case out anew for each
/// picture and stretches through scratch surfaces of its own; here the texture's pixels are read in place. False,
/// with nothing drawn, for what is left to the renderer: a texture that does not hand its pixels out, smooth
/// stretching, blend modes other than none, alpha and adding, a clip beyond the surface.
bool copyHere(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, SDL_Surface& surface,
              const SDL_Rect& target, const SDL_Rect& clip, Color ink, SDL_BlendMode blend);

}  // namespace lair::render
