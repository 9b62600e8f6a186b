#include "platform/render/Sdl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/render/PictureLibrary.h"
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

SDL_malloc_func sdlAllocate = nullptr;

/// SDL clears every surface that it makes, a texture's or a window's, and so would touch each page of it in turn.
void* allocateWhole(std::size_t bytes) {
    void* const block = sdlAllocate(bytes);
#ifdef MADV_POPULATE_WRITE
    // From where the C library gives a block pages of its own; smaller ones mostly land on pages already in use.
    constexpr std::size_t kLargeBlock = 128 << 10;
    if (block && bytes >= kLargeBlock) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        auto* const start = static_cast<std::byte*>(block) + (page - address % page) % page;
        auto* const end = static_cast<std::byte*>(block) + bytes - (address + bytes) % page;
        // Where the system cannot, the pages come one fault at a time as before.
        if (end > start) madvise(start, end - start, MADV_POPULATE_WRITE);
    }
#endif
    return block;
}

/// Turns a run of pixels of four bytes from the bitmap's order of the channels into the texture's, or back: in memory
/// one is the other with red and blue swapped, which is quicker to do on a row of four words than to rebuild each
/// pixel from its channels.
void swapRedAndBlue(const void* from, std::size_t count, void* to) {
    static_assert(std::endian::native == std::endian::little, "the channels are swapped as little-endian words");
    using Words = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    const auto* const source = static_cast<const std::uint8_t*>(from);
    auto* const target = static_cast<std::uint8_t*>(to);
    std::size_t at = 0;
    for (; at + 4 <= count; at += 4) {
        Words four;
        std::memcpy(&four, source + at * kPixelBytes, sizeof four);
        four = (four & 0xff00ff00) | (four >> 16 & 0xff) | (four & 0xff) << 16;
        std::memcpy(target + at * kPixelBytes, &four, sizeof four);
    }
    for (; at < count; ++at) {
        const std::uint8_t* const last = source + at * kPixelBytes;
        const std::array<std::uint8_t, kPixelBytes> swapped{last[2], last[1], last[0], last[3]};
        std::memcpy(target + at * kPixelBytes, swapped.data(), swapped.size());
    }
}

/// The three channels of a pixel of the opaque textures' format, blue lowest, each in 16 bits of its own, which hold
/// the product of two channels.
std::uint64_t spread(Uint32 pixel) {
    return std::uint64_t{pixel & 0xff} | std::uint64_t{pixel & 0xff00} << 8 | std::uint64_t{pixel & 0xff0000} << 16;
}

Uint32 packed(std::uint64_t channels) {
    return static_cast<Uint32>((channels & 0xff) | (channels >> 8 & 0xff00) | (channels >> 16 & 0xff0000));
}

/// Each product of two channels divided by 255, rounded down like the division itself, all three at once.
std::uint64_t dividedBy255(std::uint64_t products) {
    constexpr std::uint64_t kLow = 0x00ff'00ff'00ff;
    constexpr std::uint64_t kOnes = 0x0001'0001'0001;
    return (products + (products >> 8 & kLow) + kOnes) >> 8 & kLow;
}

#ifdef __SSE2__
/// The blend below for four neighbouring pixels at once, to the bit: their channels in 16 bits each, which hold the
/// product of two, eight channels side by side. The four coverages are the bytes of one word, the first lowest;
/// `inkAlpha` and `tint` are in the same lanes as the channels.
void blendFour(std::uint32_t coverage, __m128i inkAlpha, __m128i tint, Uint32* pixels) {
    const __m128i none = _mm_setzero_si128();
    // Any 16-bit number times 0x8081, shifted down by 23, is that number divided by 255, rounded down.
    const auto dividedBy255 = [](__m128i products) {
        constexpr short kReciprocal = static_cast<short>(0x8081);
        return _mm_srli_epi16(_mm_mulhi_epu16(products, _mm_set1_epi16(kReciprocal)), 7);
    };
    const auto blended = [&](__m128i below, __m128i alpha) {
        const __m128i over = dividedBy255(_mm_mullo_epi16(tint, alpha));
        return _mm_add_epi16(over, dividedBy255(_mm_mullo_epi16(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
    };
    const __m128i covered = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(coverage)), none);
    const __m128i alphas = dividedBy255(_mm_mullo_epi16(covered, inkAlpha));
    const __m128i paired = _mm_unpacklo_epi16(alphas, alphas);
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i low = blended(_mm_unpacklo_epi8(below, none), _mm_unpacklo_epi32(paired, paired));
    const __m128i high = blended(_mm_unpackhi_epi8(below, none), _mm_unpackhi_epi32(paired, paired));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
}
#endif

#ifdef __SSE2__
/// Untinted white as the renderer's quicker blit of an untinted texture blends it, for four neighbouring pixels at
/// once: it divides by 256 instead of 255, the character's part and the covered pixel's part apart, and leaves a clear
/// pixel as it was and makes a solid one white, where the sum would fall one short.
void blendWhiteFour(std::uint32_t coverage, Uint32* pixels) {
    const __m128i none = _mm_setzero_si128();
    const __m128i white = _mm_set1_epi16(255);
    const auto blended = [&](__m128i below, __m128i alpha) {
        const __m128i sum = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(white, alpha), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(below, _mm_sub_epi16(white, alpha)), 8));
        const __m128i clear = _mm_cmpeq_epi16(alpha, none);
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, sum));
        return _mm_or_si128(kept, _mm_and_si128(_mm_cmpeq_epi16(alpha, white), white));
    };
    const __m128i covered = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(coverage)), none);
    const __m128i paired = _mm_unpacklo_epi16(covered, covered);
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i low = blended(_mm_unpacklo_epi8(below, none), _mm_unpacklo_epi32(paired, paired));
    const __m128i high = blended(_mm_unpackhi_epi8(below, none), _mm_unpackhi_epi32(paired, paired));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
}
#endif

/// Goes over the covered pixels of the area, giving `four` the coverages of four neighbours as the bytes of one word,
/// the first lowest, where they can be had at once, and `one` the rest one by one.
template <typename Four, typename One>
void blendCovered(const std::uint8_t* coverage, int stride, SDL_Surface& surface, const SDL_Rect& area,
                  [[maybe_unused]] Four four, One one) {
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    // Held here, as the compiler cannot tell that the pixels written are not the area's.
    const int width = area.w;
    const bool roomForFour = area.x + width + 3 <= surface.w;
    for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* const from = coverage + std::ptrdiff_t{y} * stride;
        auto* const to = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                   std::ptrdiff_t{area.y + y} * surface.pitch) +
                         area.x;
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= width; x += 4) {
            std::uint32_t covered = 0;
            std::memcpy(&covered, from + x, sizeof covered);
            if (covered != 0) four(covered, to + x);
        }
        // The last few as four as well where the row goes on: a clear coverage leaves a pixel exactly as it was.
        if (x < width && roomForFour) {
            std::uint32_t covered = 0;
            for (int last = width - 1; last >= x; --last) covered = covered << 8 | from[last];
            if (covered != 0) four(covered, to + x);
            continue;
        }
#endif
        for (; x < width; ++x) {
            if (from[x] != 0) one(from[x], to[x]);
        }
    }
    if (locked) SDL_UnlockSurface(&surface);
}

}  // namespace

void allocateLargeBlocksWhole() {
    SDL_malloc_func allocate = nullptr;
    SDL_calloc_func allocateCleared = nullptr;
    SDL_realloc_func reallocate = nullptr;
    SDL_free_func release = nullptr;
    SDL_GetMemoryFunctions(&allocate, &allocateCleared, &reallocate, &release);
    if (allocate == allocateWhole) return;
    sdlAllocate = allocate;
    SDL_SetMemoryFunctions(allocateWhole, allocateCleared, reallocate, release);
}

Bitmap toBitmap(SDL_Surface* surface) {
    Owned<SDL_Surface> source(surface);
    if (!source) return {};
    // What the font engine renders: SDL's general conversion would take a dozen times as long.
    if (source->format->format == kTextureFormat && !SDL_MUSTLOCK(source.get())) {
        Bitmap bitmap(source->w, source->h);
        for (int y = 0; y < bitmap.height; ++y) {
            swapRedAndBlue(static_cast<const std::uint8_t*>(source->pixels) + std::ptrdiff_t{y} * source->pitch,
                           static_cast<std::size_t>(bitmap.width),
                           bitmap.pixels.data() + std::ptrdiff_t{y} * bitmap.width);
        }
        return bitmap;
    }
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
    return view && pictures::savePng(view.get(), path.c_str()) == 0;
}

Owned<SDL_Texture> createTexture(SDL_Renderer* renderer, int width, int height, bool opaque) {
    // A software renderer's streaming texture is the same surface as a static one, but hands its pixels out to be
    // written in place; elsewhere it would keep a second copy of them in memory.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const Uint32 format = opaque ? kOpaqueTextureFormat : kTextureFormat;
    auto texture =
        own(SDL_CreateTexture(renderer, format, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                              width, height),
            "a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TexturePixels::TexturePixels(SDL_Texture* texture) : texture_(texture) {
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, &width_, &height_);
    void* pixels = nullptr;
    int pitch = 0;
    locked_ = access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
    if (locked_) {
        pixels_ = static_cast<std::byte*>(pixels);
        pitch_ = pitch;
        return;
    }
    own_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kClear);
    pixels_ = reinterpret_cast<std::byte*>(own_.data());
    pitch_ = std::ptrdiff_t{width_} * kPixelBytes;
}

TexturePixels::~TexturePixels() {
    if (locked_) {
        SDL_UnlockTexture(texture_);
    } else if (!own_.empty()) {
        SDL_UpdateTexture(texture_, nullptr, own_.data(), static_cast<int>(pitch_));
    }
}

void TexturePixels::copy(const Bitmap& bitmap) {
    const int columns = std::min(bitmap.width, width_);
    for (int y = 0; y < std::min(bitmap.height, height_); ++y) {
        swapRedAndBlue(bitmap.row(y), static_cast<std::size_t>(columns), row(y));
    }
}

bool TexturePixels::opaqueIn(const SDL_Rect& area) const {
    return opaqueRows(pixels_ + area.y * pitch_ + std::ptrdiff_t{area.x} * kPixelBytes, pitch_, area.w, area.h);
}

void TexturePixels::transform(Color (*change)(Color)) {
    for (int y = 0; y < height_; ++y) {
        for (Uint32& pixel : std::span(row(y), static_cast<std::size_t>(width_))) {
            const Color color{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                              static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
            pixel = texturePixel(change(color));
        }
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

void uploadWhiteFramed(const std::uint8_t* alphas, int stride, SDL_Texture* texture, const SDL_Rect& area, int gutter) {
    const SDL_Rect framed{area.x - gutter, area.y - gutter, area.w + 2 * gutter, area.h + 2 * gutter};
    std::vector<Uint32> patch(static_cast<std::size_t>(framed.w * framed.h), kClear);
    for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* const row = alphas + std::ptrdiff_t{y} * stride;
        std::transform(row, row + area.w, patch.begin() + std::ptrdiff_t{y + gutter} * framed.w + gutter,
                       [](std::uint8_t alpha) {
                           return alpha == 0 ? kClear : texturePixel({255, 255, 255, alpha});
                       });
    }
    SDL_UpdateTexture(texture, &framed, patch.data(), framed.w * kPixelBytes);
}

void blendTinted(const std::uint8_t* coverage, int stride, SDL_Surface& surface, const SDL_Rect& area, Color ink) {
    const Uint32 solid = Uint32{ink.r} << 16 | Uint32{ink.g} << 8 | ink.b;
    const std::uint64_t tint = spread(solid);
#ifdef __SSE2__
    const __m128i inkAlpha = _mm_set1_epi16(ink.a);
    const __m128i tintLanes = _mm_setr_epi16(ink.b, ink.g, ink.r, 0, ink.b, ink.g, ink.r, 0);
    const auto tintedFour = [&](std::uint32_t covered, Uint32* pixels) {
        blendFour(covered, inkAlpha, tintLanes, pixels);
    };
    const auto whiteFour = [](std::uint32_t covered, Uint32* pixels) { blendWhiteFour(covered, pixels); };
#else
    const auto tintedFour = [](std::uint32_t, Uint32*) {};
    const auto whiteFour = tintedFour;
#endif
    if (ink == Color{255, 255, 255, 255}) {
        constexpr std::uint64_t kLow = 0x00ff'00ff'00ff;
        return blendCovered(coverage, stride, surface, area, whiteFour, [&](Uint32 alpha, Uint32& pixel) {
            pixel =
                alpha == 255 ? solid : packed((tint * alpha >> 8 & kLow) + (spread(pixel) * (255 - alpha) >> 8 & kLow));
        });
    }
    blendCovered(coverage, stride, surface, area, tintedFour, [&](Uint32 covered, Uint32& pixel) {
        const Uint32 alpha = ink.a == 255 ? covered : covered * Uint32{ink.a} / 255;
        if (alpha == 0) return;
        pixel = alpha == 255 ? solid : packed(dividedBy255(tint * alpha) + dividedBy255(spread(pixel) * (255 - alpha)));
    });
}

}  // namespace lair::render
