#pragma once

#include <SDL.h>

#include <algorithm>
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

/// The part that two rectangles share, as SDL works it out, but inline: a frame asks this of thousands of pairs. False,
/// with `both` empty, when they share no pixel. `both` may be either of them.
inline bool intersect(const SDL_Rect& one, const SDL_Rect& other, SDL_Rect& both) {
    if (SDL_RectEmpty(&one) || SDL_RectEmpty(&other)) {
        both.w = both.h = 0;
        return false;
    }
    const int left = std::max(one.x, other.x), top = std::max(one.y, other.y);
    const int right = std::min(one.x + one.w, other.x + other.w);
    const int bottom = std::min(one.y + one.h, other.y + other.h);
    both = {left, top, right - left, bottom - top};
    return !SDL_RectEmpty(&both);
}

/// Whether two rectangles share a pixel.
inline bool overlap(const SDL_Rect& one, const SDL_Rect& other) {
    return !SDL_RectEmpty(&one) && !SDL_RectEmpty(&other) &&
           std::max(one.x, other.x) < std::min(one.x + one.w, other.x + other.w) &&
           std::max(one.y, other.y) < std::min(one.y + one.h, other.y + other.h);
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

/// A bitmap's pixels in the texture's order of the channels, as many as it has of a raster of that size; the rest are
/// clear.
Pixels inTextureOrder(const Bitmap& bitmap, int width, int height);
/// Pixels in the texture's order of the channels, each changed as `change` changes a colour.
Pixels changed(const Pixels& pixels, Color (*change)(Color));

/// Pixels that `copyHere` draws from, four bytes each in the texture's order of the channels, rows `pitch` bytes apart.
struct Texels {
    const std::byte* data = nullptr;
    std::ptrdiff_t pitch = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;   ///< In the opaque textures' format, whose alpha is not read.
    bool filtered = true;  ///< Filtered smoothly when stretched, as a texture is unless told otherwise.
};

/// Writes the bitmap into a texture inside a frame of `gutter` clear pixels, from the frame's top left corner. A wholly
/// transparent pixel goes in clear too, so that a stretched patch fades into the frame the same way all round.
void uploadFramed(const Bitmap& bitmap, SDL_Texture* texture, int left, int top, int gutter);
/// The same for white of the given alpha, its rows `stride` apart, into the area and its frame.
void uploadWhiteFramed(const std::uint8_t* alphas, int stride, SDL_Texture* texture, const SDL_Rect& area, int gutter);

/// Blends white of the given alpha, its rows `stride` apart, tinted by the ink onto an area of a surface of the opaque
/// textures' format, to the bit as SDL's own blit of a tinted texture with alpha blending does, or for untinted white
/// its quicker blit of an untinted one. That blit works the whole sum out for every pixel; here clear pixels are
/// skipped, solid ones just written and the channels of the rest worked on together.
void blendTinted(const std::uint8_t* coverage, int stride, SDL_Surface& surface, const SDL_Rect& area, Color ink);

/// Draws part of a picture's pixels upright on a surface of the opaque textures' format, to the bit as the software
/// renderer would draw them from a texture when it next runs its queue: one to one or stretched by repeating the
/// nearest pixels, coloured and faded by `ink`, within `clip`. What the renderer has yet to draw goes first. The
/// renderer works every case out anew for each picture and stretches through scratch surfaces of its own; here the
/// pixels are read in place. False, with nothing drawn, for what is left to the renderer: smooth stretching, blend
/// modes other than none, alpha and adding, a clip beyond the surface.
bool copyHere(SDL_Renderer* renderer, const Texels& texels, const SDL_Rect& source, SDL_Surface& surface,
              const SDL_Rect& target, const SDL_Rect& clip, Color ink, SDL_BlendMode blend);
/// The same from a texture's own pixels, and false too for a texture that does not hand them out.
bool copyHere(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, SDL_Surface& surface,
              const SDL_Rect& target, const SDL_Rect& clip, Color ink, SDL_BlendMode blend);

}  // namespace lair::render
