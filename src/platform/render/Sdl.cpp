#include "platform/render/Sdl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
/// Blends eight pixels at a time where the processor has the registers for it, as most made since 2013 have.
#define LAIR_EIGHT_AT_ONCE 1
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
/// Any 16-bit number times 0x8081, shifted down by 23, is that number divided by 255, rounded down.
__m128i quotientsBy255(__m128i products) {
    constexpr short kReciprocal = static_cast<short>(0x8081);
    return _mm_srli_epi16(_mm_mulhi_epu16(products, _mm_set1_epi16(kReciprocal)), 7);
}

/// The four coverages, the bytes of one word with the first lowest, as four 16-bit lanes.
__m128i coveragesOfFour(std::uint32_t coverage) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(coverage)), _mm_setzero_si128());
}

/// Gives `blended` each channel of four neighbouring pixels with the alpha of its pixel, eight channels at a time,
/// and writes back what it makes of them. It and the blends that use it are inlined into the loops over a character's
/// rows: they run for every four of its pixels, and a call each time took a tenth of the time.
template <typename Blend>
[[gnu::always_inline]] inline void blendEachOfFour(__m128i alphas, Uint32* pixels, const Blend& blended) {
    const __m128i none = _mm_setzero_si128();
    const __m128i paired = _mm_unpacklo_epi16(alphas, alphas);
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i low = blended(_mm_unpacklo_epi8(below, none), _mm_unpacklo_epi32(paired, paired));
    const __m128i high = blended(_mm_unpackhi_epi8(below, none), _mm_unpackhi_epi32(paired, paired));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
}

/// `alphas` are those of the four pixels, as from `coveragesOfFour`.
[[gnu::always_inline]] inline void blendFour(__m128i alphas, __m128i tint, Uint32* pixels) {
    const auto blended = [&](__m128i below, __m128i alpha) {
        const __m128i over = quotientsBy255(_mm_mullo_epi16(tint, alpha));
        return _mm_add_epi16(over, quotientsBy255(_mm_mullo_epi16(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
    };
    blendEachOfFour(alphas, pixels, blended);
}
#endif

#ifdef __SSE2__
/// Untinted white as the renderer's quicker blit of an untinted texture blends it, for four neighbouring pixels at
/// once: it divides by 256 instead of 255, the character's part and the covered pixel's part apart, and leaves a clear
/// pixel as it was and makes a solid one white, where the sum would fall one short.
[[gnu::always_inline]] inline void blendWhiteFour(std::uint32_t coverage, Uint32* pixels) {
    const __m128i none = _mm_setzero_si128();
    const __m128i white = _mm_set1_epi16(255);
    const auto blended = [&](__m128i below, __m128i alpha) {
        const __m128i sum = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(white, alpha), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(below, _mm_sub_epi16(white, alpha)), 8));
        const __m128i clear = _mm_cmpeq_epi16(alpha, none);
        const __m128i kept = _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, sum));
        return _mm_or_si128(kept, _mm_and_si128(_mm_cmpeq_epi16(alpha, white), white));
    };
    blendEachOfFour(coveragesOfFour(coverage), pixels, blended);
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
    [[maybe_unused]] const bool roomForFour = area.x + width + 3 <= surface.w;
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
            const int left = width - x;
            const std::uint32_t covered =
                from[x] | (left > 1 ? Uint32{from[x + 1]} << 8 : 0) | (left > 2 ? Uint32{from[x + 2]} << 16 : 0);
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

/// How the software renderer puts a texture's pixels over those below.
enum class Combine {
    replace,     ///< Takes them, coloured by the ink.
    quickBlend,  ///< Its own blit for alpha where there is no ink, which divides by 256 and takes solid pixels whole.
    blend,       ///< The general one, which colours and fades by the ink first and divides by 255.
    add,         ///< The same, but adding the faded pixels to those below, up to white.
};

Uint32 blendedQuickly(Uint32 over, Uint32 below) {
    const Uint32 alpha = over >> 24;
    if (alpha == 0) return below;
    if (alpha == 255) return over;
    constexpr std::uint64_t kLow = 0x00ff'00ff'00ff;
    return packed((spread(over) * alpha >> 8 & kLow) + (spread(below) * (255 - alpha) >> 8 & kLow));
}

/// The channels of a pixel coloured by the ink, spread out.
std::uint64_t inked(Uint32 pixel, Color ink) {
    return dividedBy255(std::uint64_t{pixel & 0xff} * ink.b | std::uint64_t{pixel >> 8 & 0xff} * ink.g << 16 |
                        std::uint64_t{pixel >> 16 & 0xff} * ink.r << 32);
}

/// The general blend of one pixel.
Uint32 blended(Uint32 over, Uint32 below, Color ink) {
    const Uint32 alpha = (over >> 24) * ink.a / 255;
    return packed(dividedBy255(inked(over, ink) * alpha) + dividedBy255(spread(below) * (255 - alpha)));
}

Uint32 added(Uint32 over, Uint32 below, Color ink) {
    const Uint32 alpha = (over >> 24) * ink.a / 255;
    const std::uint64_t sums = dividedBy255(inked(over, ink) * alpha) + spread(below);
    // A channel past 255 has the ninth bit of its 16 set, which saturates its low eight.
    constexpr std::uint64_t kNinthBits = 0x0100'0100'0100;
    return packed(sums | (sums & kNinthBits) / 256 * 255);
}

#ifdef __SSE2__
__m128i loadFour(const Uint32* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

void storeFour(__m128i four, Uint32* pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four);
}

/// Which of four pixels have an alpha of `alpha`, as a mask of their bytes.
int alphaIs(__m128i pixels, int alpha) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(pixels, 24), _mm_set1_epi32(alpha)));
}
constexpr int kAllFour = 0xffff;

/// The alpha of each of two pixels in the lanes of its four channels, from their channels in 16 bits each.
__m128i alphaLanes(__m128i two) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, 0xff), 0xff);
}

/// `blendedQuickly` for four neighbouring pixels, their channels in 16 bits each as in `blendFour`.
[[gnu::always_inline]] inline void blendFourQuickly(const Uint32* from, Uint32* to) {
    const __m128i over = loadFour(from);
    const int clear = alphaIs(over, 0), solid = alphaIs(over, 255);
    if (clear == kAllFour) return;
    if (solid == kAllFour) return storeFour(over, to);
    const __m128i below = loadFour(to);
    const __m128i none = _mm_setzero_si128();
    const auto mixed = [](__m128i top, __m128i bottom) {
        const __m128i alpha = alphaLanes(top);
        const __m128i kept = _mm_mullo_epi16(bottom, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(top, alpha), 8), _mm_srli_epi16(kept, 8));
    };
    __m128i mix = _mm_packus_epi16(mixed(_mm_unpacklo_epi8(over, none), _mm_unpacklo_epi8(below, none)),
                                   mixed(_mm_unpackhi_epi8(over, none), _mm_unpackhi_epi8(below, none)));
    if (clear != 0 || solid != 0) {
        const __m128i alphas = _mm_srli_epi32(over, 24);
        const __m128i isClear = _mm_cmpeq_epi32(alphas, none);
        const __m128i isSolid = _mm_cmpeq_epi32(alphas, _mm_set1_epi32(255));
        mix = _mm_or_si128(_mm_and_si128(isClear, below), _mm_andnot_si128(isClear, mix));
        mix = _mm_or_si128(_mm_and_si128(isSolid, over), _mm_andnot_si128(isSolid, mix));
    }
    storeFour(mix, to);
}

/// `blended`, or `added`, for four neighbouring pixels, the ink in the lanes of their channels or null for none.
[[gnu::always_inline]] inline void mixFour(const Uint32* from, Uint32* to, const __m128i* ink, bool adds) {
    const __m128i over = loadFour(from);
    if (alphaIs(over, 0) == kAllFour) return;
    if (!ink && !adds && alphaIs(over, 255) == kAllFour) return storeFour(over, to);
    const __m128i below = loadFour(to);
    const __m128i none = _mm_setzero_si128();
    const auto mixed = [ink, adds](__m128i top, __m128i bottom) {
        if (ink) top = quotientsBy255(_mm_mullo_epi16(top, *ink));
        const __m128i alpha = alphaLanes(top);
        const __m128i faded = quotientsBy255(_mm_mullo_epi16(top, alpha));
        // Packing saturates what the sums carry past 255.
        if (adds) return _mm_add_epi16(faded, bottom);
        return _mm_add_epi16(faded, quotientsBy255(_mm_mullo_epi16(bottom, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
    };
    storeFour(_mm_packus_epi16(mixed(_mm_unpacklo_epi8(over, none), _mm_unpacklo_epi8(below, none)),
                               mixed(_mm_unpackhi_epi8(over, none), _mm_unpackhi_epi8(below, none))),
              to);
}
#endif

#ifdef LAIR_EIGHT_AT_ONCE
/// Whether this processor has the registers for eight, which it is asked once.
bool eightAtOnce() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// What follows does for eight neighbouring pixels what the functions above do for four: the same sums, on four pixels
// in each half of registers twice as wide, where unpacking and packing work on each half by itself.

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i loadEight(const Uint32* pixels) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

[[gnu::always_inline, gnu::target("avx2")]] inline void storeEight(__m256i eight, Uint32* pixels) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), eight);
}

[[gnu::always_inline, gnu::target("avx2")]] inline int alphaIsOfEight(__m256i pixels, int alpha) {
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(pixels, 24), _mm256_set1_epi32(alpha)));
}
constexpr int kAllEight = -1;

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i quotientsBy255OfEight(__m256i products) {
    constexpr short kReciprocal = static_cast<short>(0x8081);
    return _mm256_srli_epi16(_mm256_mulhi_epu16(products, _mm256_set1_epi16(kReciprocal)), 7);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i alphaLanesOfEight(__m256i four) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(four, 0xff), 0xff);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i mixedQuicklyOfEight(__m256i top, __m256i bottom) {
    const __m256i alpha = alphaLanesOfEight(top);
    const __m256i kept = _mm256_mullo_epi16(bottom, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha));
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(top, alpha), 8), _mm256_srli_epi16(kept, 8));
}

[[gnu::always_inline, gnu::target("avx2")]] inline void blendEightQuickly(const Uint32* from, Uint32* to) {
    const __m256i over = loadEight(from);
    const int clear = alphaIsOfEight(over, 0), solid = alphaIsOfEight(over, 255);
    if (clear == kAllEight) return;
    if (solid == kAllEight) return storeEight(over, to);
    const __m256i below = loadEight(to);
    const __m256i none = _mm256_setzero_si256();
    __m256i mix =
        _mm256_packus_epi16(mixedQuicklyOfEight(_mm256_unpacklo_epi8(over, none), _mm256_unpacklo_epi8(below, none)),
                            mixedQuicklyOfEight(_mm256_unpackhi_epi8(over, none), _mm256_unpackhi_epi8(below, none)));
    if (clear != 0 || solid != 0) {
        const __m256i alphas = _mm256_srli_epi32(over, 24);
        mix = _mm256_blendv_epi8(mix, below, _mm256_cmpeq_epi32(alphas, none));
        mix = _mm256_blendv_epi8(mix, over, _mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(255)));
    }
    storeEight(mix, to);
}

[[gnu::always_inline, gnu::target("avx2")]] inline __m256i mixedOfEight(__m256i top, __m256i bottom, const __m256i* ink,
                                                                        bool adds) {
    if (ink) top = quotientsBy255OfEight(_mm256_mullo_epi16(top, *ink));
    const __m256i alpha = alphaLanesOfEight(top);
    const __m256i faded = quotientsBy255OfEight(_mm256_mullo_epi16(top, alpha));
    if (adds) return _mm256_add_epi16(faded, bottom);
    return _mm256_add_epi16(
        faded, quotientsBy255OfEight(_mm256_mullo_epi16(bottom, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha))));
}

[[gnu::always_inline, gnu::target("avx2")]] inline void mixEight(const Uint32* from, Uint32* to, const __m256i* ink,
                                                                 bool adds) {
    const __m256i over = loadEight(from);
    if (alphaIsOfEight(over, 0) == kAllEight) return;
    if (!ink && !adds && alphaIsOfEight(over, 255) == kAllEight) return storeEight(over, to);
    const __m256i below = loadEight(to);
    const __m256i none = _mm256_setzero_si256();
    storeEight(_mm256_packus_epi16(
                   mixedOfEight(_mm256_unpacklo_epi8(over, none), _mm256_unpacklo_epi8(below, none), ink, adds),
                   mixedOfEight(_mm256_unpackhi_epi8(over, none), _mm256_unpackhi_epi8(below, none), ink, adds)),
               to);
}

/// Blends or adds eight at a time as far as they go, and tells how far that was.
[[gnu::target("avx2")]] int combineEights(Combine how, const Uint32* from, Uint32* to, int count, const __m128i* ink) {
    int x = 0;
    if (how == Combine::quickBlend) {
        for (; x + 8 <= count; x += 8) blendEightQuickly(from + x, to + x);
        return x;
    }
    const __m256i lanes = ink ? _mm256_broadcastsi128_si256(*ink) : _mm256_setzero_si256();
    const __m256i* const inkLanes = ink ? &lanes : nullptr;
    for (; x + 8 <= count; x += 8) mixEight(from + x, to + x, inkLanes, how == Combine::add);
    return x;
}
#endif

void combineRow(Combine how, const Uint32* from, Uint32* to, int count, Color ink) {
    const bool white = ink.r == 255 && ink.g == 255 && ink.b == 255;
    if (how == Combine::replace && white) {
        std::memcpy(to, from, static_cast<std::size_t>(count) * kPixelBytes);
        return;
    }
    int x = 0;
#ifdef __SSE2__
    const __m128i lanes = _mm_setr_epi16(ink.b, ink.g, ink.r, ink.a, ink.b, ink.g, ink.r, ink.a);
    const __m128i* const inkLanes = white && ink.a == 255 ? nullptr : &lanes;
    const auto four = [&](const Uint32* over, Uint32* below) {
        if (how == Combine::quickBlend) return blendFourQuickly(over, below);
        mixFour(over, below, inkLanes, how == Combine::add);
    };
#ifdef LAIR_EIGHT_AT_ONCE
    if (how != Combine::replace && count >= 8 && eightAtOnce()) x = combineEights(how, from, to, count, inkLanes);
#endif
    if (how == Combine::quickBlend) {
        for (; x + 4 <= count; x += 4) blendFourQuickly(from + x, to + x);
    } else if (how != Combine::replace) {
        for (; x + 4 <= count; x += 4) mixFour(from + x, to + x, inkLanes, how == Combine::add);
    }
    // The last few together with those before them, which are put back as they now are: each pixel comes out of four
    // at a time as it does alone, in a fraction of the instructions.
    if (how != Combine::replace && x < count && count >= 4) {
        Uint32* const last = to + count - 4;
        const __m128i before = loadFour(last);
        alignas(16) std::array<Uint32, 4> mixed{};
        storeFour(before, mixed.data());
        four(from + count - 4, mixed.data());
        const __m128i done = _mm_cmpgt_epi32(_mm_set1_epi32(4 - (count - x)), _mm_setr_epi32(0, 1, 2, 3));
        storeFour(_mm_or_si128(_mm_and_si128(done, before), _mm_andnot_si128(done, loadFour(mixed.data()))), last);
        return;
    }
#endif
    for (; x < count; ++x) {
        switch (how) {
            case Combine::replace: to[x] = packed(inked(from[x], ink)); break;
            case Combine::quickBlend: to[x] = blendedQuickly(from[x], to[x]); break;
            case Combine::blend: to[x] = blended(from[x], to[x], ink); break;
            case Combine::add: to[x] = added(from[x], to[x], ink); break;
        }
    }
}

/// Where the renderer stretches a picture that lies wholly on its surface, it cuts what the clip hides off the source
/// in proportion, rounds both rectangles to pixels and stretches what is left anew. False when nothing is left.
bool cutToClip(const SDL_Rect& source, const SDL_Rect& target, const SDL_Rect& clip, int width, int height,
               SDL_Rect& from, SDL_Rect& to) {
    const double scaleX = static_cast<double>(target.w) / source.w;
    const double scaleY = static_cast<double>(target.h) / source.h;
    double fromX0 = source.x, fromY0 = source.y, fromX1 = source.x + source.w, fromY1 = source.y + source.h;
    double toX0 = target.x, toY0 = target.y, toX1 = target.x + target.w, toY1 = target.y + target.h;
    // One axis at a time: what lies outside the clip goes from the target, and as much in proportion from the source.
    const auto cut = [](double& from0, double& from1, double& to0, double& to1, int low, int high, double scale) {
        if (to0 < low) {
            from0 += (low - to0) / scale;
            to0 = low;
        }
        if (to1 > high) {
            from1 -= (to1 - high) / scale;
            to1 = high;
        }
    };
    cut(fromX0, fromX1, toX0, toX1, clip.x, clip.x + clip.w, scaleX);
    cut(fromY0, fromY1, toY0, toY1, clip.y, clip.y + clip.h, scaleY);
    const auto rounded = [](double value) { return static_cast<int>(std::round(value)); };
    const SDL_Rect cutSource{rounded(fromX0), rounded(fromY0), rounded(fromX1 - fromX0), rounded(fromY1 - fromY0)};
    const SDL_Rect cutTarget{rounded(toX0), rounded(toY0), rounded(toX1 - toX0), rounded(toY1 - toY0)};
    const SDL_Rect texture{0, 0, width, height};
    intersect(cutSource, texture, from);
    intersect(cutTarget, clip, to);
    return to.w > 0 && to.h > 0 && from.w > 0 && from.h > 0;
}

/// The pixels of a source row at the columns that a stretched row repeats, four to a step, which spares the loop's own
/// instructions on most of them.
void takeColumns(const Uint32* line, const std::vector<int>& columns, std::vector<Uint32>& row) {
    std::size_t x = 0;
    for (; x + 4 <= columns.size(); x += 4) {
        row[x] = line[columns[x]];
        row[x + 1] = line[columns[x + 1]];
        row[x + 2] = line[columns[x + 2]];
        row[x + 3] = line[columns[x + 3]];
    }
    for (; x < columns.size(); ++x) row[x] = line[columns[x]];
}

/// The source pixel of each pixel along a stretch: the renderer steps in fixed point with 16 bits of fraction,
/// starting half a step in.
struct Steps {
    Uint32 step;

    Steps(int from, int to) : step((static_cast<Uint32>(from) << 16) / static_cast<Uint32>(to)) {}
    Uint32 position(int index) const { return step / 2 + static_cast<Uint32>(index) * step; }
    int at(int index) const { return static_cast<int>(position(index) >> 16); }
};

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

Pixels inTextureOrder(const Bitmap& bitmap, int width, int height) {
    Pixels pixels(width, height);
    const int columns = std::min(bitmap.width, width);
    for (int y = 0; y < height; ++y) {
        auto* const row = reinterpret_cast<Uint32*>(pixels.writable() + y * pixels.pitch());
        if (y < bitmap.height) swapRedAndBlue(bitmap.row(y), static_cast<std::size_t>(columns), row);
        std::fill(row + (y < bitmap.height ? columns : 0), row + width, kClear);
    }
    return pixels;
}

Pixels changed(const Pixels& pixels, Color (*change)(Color)) {
    Pixels result(pixels.width(), pixels.height());
    const auto* const from = reinterpret_cast<const Uint32*>(pixels.data());
    auto* const to = reinterpret_cast<Uint32*>(result.writable());
    std::transform(from, from + pixels.bytes() / kPixelBytes, to, [change](Uint32 pixel) {
        const Color color{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                          static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
        return texturePixel(change(color));
    });
    return result;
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
        blendFour(quotientsBy255(_mm_mullo_epi16(coveragesOfFour(covered), inkAlpha)), tintLanes, pixels);
    };
    // Solid ink leaves each coverage as it is.
    const auto solidFour = [&](std::uint32_t covered, Uint32* pixels) {
        blendFour(coveragesOfFour(covered), tintLanes, pixels);
    };
    const auto whiteFour = [](std::uint32_t covered, Uint32* pixels) { blendWhiteFour(covered, pixels); };
#else
    const auto tintedFour = [](std::uint32_t, Uint32*) {};
    const auto whiteFour = tintedFour;
    const auto solidFour = tintedFour;
#endif
    if (ink == Color{255, 255, 255, 255}) {
        constexpr std::uint64_t kLow = 0x00ff'00ff'00ff;
        return blendCovered(coverage, stride, surface, area, whiteFour, [&](Uint32 alpha, Uint32& pixel) {
            pixel =
                alpha == 255 ? solid : packed((tint * alpha >> 8 & kLow) + (spread(pixel) * (255 - alpha) >> 8 & kLow));
        });
    }
    const auto tintedOne = [&](Uint32 covered, Uint32& pixel) {
        const Uint32 alpha = ink.a == 255 ? covered : covered * Uint32{ink.a} / 255;
        if (alpha == 0) return;
        pixel = alpha == 255 ? solid : packed(dividedBy255(tint * alpha) + dividedBy255(spread(pixel) * (255 - alpha)));
    };
    if (ink.a == 255) return blendCovered(coverage, stride, surface, area, solidFour, tintedOne);
    blendCovered(coverage, stride, surface, area, tintedFour, tintedOne);
}

bool copyHere(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, SDL_Surface& surface,
              const SDL_Rect& target, const SDL_Rect& clip, Color ink, SDL_BlendMode blend) {
    Uint32 format = 0;
    int access = 0;
    Texels texels;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    if (SDL_QueryTexture(texture, &format, &access, &texels.width, &texels.height) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || (format != kTextureFormat && format != kOpaqueTextureFormat) ||
        SDL_GetTextureScaleMode(texture, &scaling) != 0) {
        return false;
    }
    texels.opaque = format == kOpaqueTextureFormat;
    texels.filtered = scaling != SDL_ScaleModeNearest;
    void* pixels = nullptr;
    int pitch = 0;
    // What the renderer has yet to draw from the texture goes first.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    texels.data = static_cast<const std::byte*>(pixels);
    texels.pitch = pitch;
    const bool drawn = copyHere(renderer, texels, source, surface, target, clip, ink, blend);
    SDL_UnlockTexture(texture);
    return drawn;
}

bool copyHere(SDL_Renderer* renderer, const Texels& texels, const SDL_Rect& source, SDL_Surface& surface,
              const SDL_Rect& target, const SDL_Rect& clip, Color ink, SDL_BlendMode blend) {
    const bool mixes = blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD;
    if ((texels.opaque && blend != SDL_BLENDMODE_NONE) || (blend != SDL_BLENDMODE_NONE && !mixes)) return false;
    const int width = texels.width, height = texels.height;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    const SDL_Rect pixels{0, 0, width, height};
    SDL_Rect within{};
    if (surface.format->format != kOpaqueTextureFormat || SDL_RectEmpty(&clip) || !intersect(clip, whole, within) ||
        !SDL_RectEquals(&within, &clip) || !intersect(source, pixels, within) || !SDL_RectEquals(&within, &source) ||
        SDL_RectEmpty(&target)) {
        return false;
    }
    const bool stretched = source.w != target.w || source.h != target.h;
    if (stretched && texels.filtered) return false;

    // The source pixels `from` stretched over the target pixels `to`, of which those `drawn` change.
    SDL_Rect from = source, to = target, drawn{};
    // A stretch that lies partly off the surface is made whole on a scratch surface first, and then copied on.
    const bool stretchedHere = stretched && intersect(target, whole, within) && SDL_RectEquals(&within, &target);
    const Combine how = blend == SDL_BLENDMODE_NONE                          ? Combine::replace
                        : blend == SDL_BLENDMODE_ADD                         ? Combine::add
                        : !stretchedHere && ink == Color{255, 255, 255, 255} ? Combine::quickBlend
                                                                             : Combine::blend;
#ifndef __SSE2__
    // The renderer has its quick blit in another form elsewhere, which rounds in another way.
    if (how == Combine::quickBlend) return false;
#endif
    if (stretchedHere) {
        if (!cutToClip(source, target, clip, width, height, from, to)) return true;
        drawn = to;
    } else if (!intersect(target, clip, drawn)) {
        return true;
    }

    SDL_RenderFlush(renderer);
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    const Steps across(from.w, to.w), down(from.h, to.h);
    std::vector<int> columns;
    std::vector<Uint32> row;
    if (from.w != to.w) {
        columns.resize(static_cast<std::size_t>(drawn.w));
        for (Uint32 position = across.position(drawn.x - to.x); int& column : columns) {
            column = from.x + static_cast<int>(position >> 16);
            position += across.step;
        }
        row.resize(columns.size());
    }
    int rowTaken = -1;
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        const int sourceRow = from.y + down.at(y - to.y);
        const auto* const line = reinterpret_cast<const Uint32*>(texels.data + sourceRow * texels.pitch);
        const Uint32* over = line + from.x + (drawn.x - to.x);
        if (!columns.empty()) {
            if (sourceRow != rowTaken) takeColumns(line, columns, row);
            rowTaken = sourceRow;
            over = row.data();
        }
        auto* const below =
            reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        combineRow(how, over, below + drawn.x, drawn.w, ink);
    }
    if (locked) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace lair::render
