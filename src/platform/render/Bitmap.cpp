#include "platform/render/Bitmap.h"

#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace lair::render {
namespace {

/// Has the system map all the pages of a file at once, where it can.
#ifdef MAP_POPULATE
constexpr int kAllPagesAtOnce = MAP_POPULATE;
#else
constexpr int kAllPagesAtOnce = 0;
#endif

std::uint8_t channel(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive there, and this runs for every pixel.
    return value <= 0 ? 0 : value >= 255 ? 255 : static_cast<std::uint8_t>(value + 0.5F);
}

float luminance(Color color) {
    return 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
}

/// A running sum of colours, each counting as much as it is opaque, so that invisible pixels tint nothing.
struct Mix {
    float r = 0, g = 0, b = 0, a = 0;

    void add(Color color, float weight) {
        const float share = color.a * weight;
        r += color.r * share;
        g += color.g * share;
        b += color.b * share;
        a += share;
    }
    Color color() const {
        if (a < 0.5F) return {0, 0, 0, 0};
        return {channel(r / a), channel(g / a), channel(b / a), channel(a)};
    }
};

float catmullRom(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5F * x - 2.5F) * x * x + 1;
    return x < 2 ? ((-0.5F * x + 2.5F) * x - 4) * x + 2 : 0;
}

/// Four numbers side by side, one for each of four rows, that are worked on at once.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

/// One pixel of each of four neighbouring rows, their channels and their opacities as numbers.
struct FourPixels {
    Lanes r, g, b, a;
};

/// Whole numbers side by side, or where lanes compare true, all bits set. A pixel's word has red lowest.
static_assert(std::endian::native == std::endian::little, "a pixel's channels are taken from its word");
using WholeLanes = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));

/// `channel` in each lane.
WholeLanes channels(Lanes value) {
    const WholeLanes rounded = __builtin_convertvector(value + 0.5F, WholeLanes);
    const WholeLanes none = value <= 0, full = value >= 255;
    return (rounded & ~(none | full)) | (full & 255);
}

/// `Mix::color` of each lane's sums, written to four neighbouring pixels.
void writeColors(const FourPixels& sum, Color* pixels, int count) {
    const WholeLanes shown = sum.a >= 0.5F;
    // Where the opacity is too small to show, the quotient is never used; a whole divisor keeps it a number.
    const Lanes whole = __builtin_convertvector(shown & 1, Lanes);
    const Lanes divisor = sum.a * whole + (1 - whole);
    const WholeLanes r = channels(sum.r / divisor) & shown, g = channels(sum.g / divisor) & shown,
                     b = channels(sum.b / divisor) & shown, a = channels(sum.a) & shown;
    const WholeLanes words = r | g << 8 | b << 16 | a << 24;
    std::memcpy(static_cast<void*>(pixels), &words, static_cast<std::size_t>(count) * sizeof(Color));
}

/// The source pixels that one pixel of a resampled row is made of, from `first` on, and how much each counts.
struct Taps {
    int first = 0;
    int count = 0;
    std::size_t weights = 0;  ///< Where its weights start in those of all pixels.
};

/// Resamples the rows to a new length and writes them as columns, so that doing it twice resamples both ways.
Bitmap resampledAndTransposed(const Bitmap& source, int length) {
    Bitmap result(source.height, length);
    const float step = static_cast<float>(source.width) / static_cast<float>(length);
    const float spread = std::max(step, 1.0F);
    // Every row of the result takes the same taps, so they are worked out once.
    std::vector<Taps> taps(static_cast<std::size_t>(length));
    std::vector<float> weights;
    weights.reserve(static_cast<std::size_t>(length) * static_cast<std::size_t>(4 * spread + 2));
    for (int x = 0; x < length; ++x) {
        const float centre = (static_cast<float>(x) + 0.5F) * step - 0.5F;
        Taps& pixel = taps[static_cast<std::size_t>(x)];
        pixel.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
        const int last = std::min(source.width - 1, static_cast<int>(centre + 2 * spread));
        pixel.weights = weights.size();
        float total = 0;
        for (int i = pixel.first; i <= last; ++i) {
            total += weights.emplace_back(catmullRom((static_cast<float>(i) - centre) / spread));
        }
        pixel.count = std::max(0, last - pixel.first + 1);
        for (auto weight = weights.begin() + static_cast<std::ptrdiff_t>(pixel.weights); weight != weights.end();
             ++weight)
            *weight /= total;
    }

    // Several taps read each pixel, so its channels become numbers only once. The rows are taken four at a time, one
    // in each lane, and each lane makes the sums of `Mix::add` in the same order, so that every pixel comes out as it
    // would one row at a time. A row past the last is clear. Only the four rows being worked on are kept as numbers,
    // which stay in the processor's nearest cache.
    std::vector<FourPixels> pixels(static_cast<std::size_t>(source.width));
    std::vector<Color> clearRow;
    for (int group = 0; 4 * group < source.height; ++group) {
        std::array<const Color*, 4> rows{};
        for (int lane = 0; lane < 4; ++lane) {
            if (4 * group + lane < source.height) {
                rows[lane] = source.row(4 * group + lane);
            } else {
                if (clearRow.empty()) clearRow.resize(static_cast<std::size_t>(source.width));
                rows[lane] = clearRow.data();
            }
        }
        // A clear pixel adds nothing to a sum, so the taps of four rows need only cover the span from the first pixel
        // of theirs that is not clear to the last: pictures such as emoji are clear all around, and often half clear.
        int left = source.width, right = -1;
        for (int x = 0; x < source.width; ++x) {
            const auto word = [&](int lane) { return std::bit_cast<std::int32_t>(rows[lane][x]); };
            const WholeLanes four{word(0), word(1), word(2), word(3)};
            FourPixels& numbers = pixels[static_cast<std::size_t>(x)];
            // Four clear pixels are left out. A clear one beside others counts for none, as its share of every tap is
            // nought.
            if ((static_cast<std::uint32_t>(four[0] | four[1] | four[2] | four[3]) >> 24) == 0) {
                numbers = FourPixels{};
                continue;
            }
            const auto lanes = [&](int shift) { return __builtin_convertvector(four >> shift & 255, Lanes); };
            numbers = {lanes(0), lanes(8), lanes(16), lanes(24)};
            left = std::min(left, x);
            right = x;
        }
        if (right < left) continue;  // The pixels stay clear.

        for (int x = 0; x < length; ++x) {
            const Taps& pixel = taps[static_cast<std::size_t>(x)];
            const int from = std::max(pixel.first, left);
            const int to = std::min(pixel.first + pixel.count - 1, right);
            if (from > to) continue;  // The pixels stay clear.
            const float* const weight = weights.data() + pixel.weights;
            FourPixels sum{};
            for (int i = from; i <= to; ++i) {
                const FourPixels& four = pixels[static_cast<std::size_t>(i)];
                const Lanes share = four.a * weight[i - pixel.first];
                sum.r += four.r * share;
                sum.g += four.g * share;
                sum.b += four.b * share;
                sum.a += share;
            }
            writeColors(sum, &result.at(4 * group, x), std::min(4, source.height - 4 * group));
        }
    }
    return result;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), Color{0, 0, 0, 0}) {}

Pixels::Pixels(int width, int height)
    : width_(width), height_(height), heap_(std::make_unique_for_overwrite<std::byte[]>(bytes())) {}

std::optional<Pixels> Pixels::fromFile(int descriptor, std::span<std::byte> header, int width, int height) {
    // Smaller blocks of the heap mostly land on pages that are in place already, and copying the pixels there costs
    // less than mapping pages of the file. From this size on the C library gives a block fresh pages of its own,
    // which the system's cache of the file spares: its pages are mapped all at once, with nothing cleared or copied.
    constexpr std::size_t kMappedFrom = 128 << 10;
    Pixels pixels;
    pixels.width_ = width;
    pixels.height_ = height;
    const std::size_t bytes = header.size() + pixels.bytes();
    if (pixels.bytes() < kMappedFrom) {
        // The header and the pixels in one read.
        if (pixels.bytes() > 0) pixels.heap_ = std::make_unique_for_overwrite<std::byte[]>(pixels.bytes());
        std::array<iovec, 2> parts{{{header.data(), header.size()}, {pixels.heap_.get(), pixels.bytes()}}};
        const auto read = preadv(descriptor, parts.data(), pixels.heap_ ? 2 : 1, 0);
        if (read != static_cast<ssize_t>(bytes)) return std::nullopt;
        if (!pixels.heap_) pixels.width_ = pixels.height_ = 0;
        return pixels;
    }
    // From the start of the file, since a mapping starts at a page.
    pixels.offset_ = header.size();
    void* const mapping = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | kAllPagesAtOnce, descriptor, 0);
    if (mapping == MAP_FAILED) return std::nullopt;
    pixels.mapping_ = sharedMapping(mapping, bytes);
    std::memcpy(header.data(), mapping, header.size());
    return pixels;
}

Pixels Pixels::within(std::shared_ptr<const void> mapping, std::size_t offset, int width, int height) {
    Pixels pixels;
    pixels.width_ = width;
    pixels.height_ = height;
    pixels.mapping_ = std::move(mapping);
    pixels.offset_ = offset;
    return pixels;
}

std::shared_ptr<const void> Pixels::sharedMapping(void* mapping, std::size_t bytes) {
    return {mapping, [bytes](const void* mapped) { munmap(const_cast<void*>(mapped), bytes); }};
}

Bitmap Bitmap::resampled(int columns, int rows) const {
    if (empty()) return {columns, rows};
    if (columns == width && rows == height) return *this;
    return resampledAndTransposed(resampledAndTransposed(*this, columns), rows);
}

Bitmap Bitmap::cropped(int left, int top, int columns, int rows) const {
    Bitmap result(columns, rows);
    for (int y = 0; y < rows; ++y) std::copy_n(row(top + y) + left, columns, &result.at(0, y));
    return result;
}

void Bitmap::overlay(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) {
            const Color above = other.at(x, y);
            Color& below = at(left + x, top + y);
            // What the blend gives in the commonest cases: a clear pixel leaves what is below it as it is, with no
            // colour in it when it is clear too, and an opaque one hides it, as any does a clear one.
            if (above.a == 0) {
                if (below.a == 0) below = {0, 0, 0, 0};
            } else if (above.a == 255 || below.a == 0) {
                below = above;
            } else {
                Mix mix;
                mix.add(above, 1);
                mix.add(below, 1 - above.a / 255.0F);
                below = mix.color();
            }
        }
    }
}

bool Bitmap::opaqueIn(int left, int top, int columns, int rows) const {
    return opaqueRows(reinterpret_cast<const std::byte*>(row(top) + left),
                      std::ptrdiff_t{width} * std::ptrdiff_t{sizeof(Color)}, columns, rows);
}

bool opaqueRows(const std::byte* first, std::ptrdiff_t pitch, int columns, int rows) {
    // A row is opaque when its pixels, taken as words and all ANDed together, still have an alpha of 255; four words
    // at a time.
    using Words = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    constexpr std::ptrdiff_t kWordBytes = sizeof(std::uint32_t);
    static_assert(sizeof(Color) == kWordBytes);
    for (int y = 0; y < rows; ++y) {
        const std::byte* const row = first + y * pitch;
        Words four = ~Words{};
        int x = 0;
        for (; x + 4 <= columns; x += 4) {
            Words next;
            std::memcpy(&next, row + std::ptrdiff_t{x} * kWordBytes, sizeof next);
            four &= next;
        }
        std::uint32_t all = four[0] & four[1] & four[2] & four[3];
        for (; x < columns; ++x) {
            std::uint32_t next = 0;
            std::memcpy(&next, row + std::ptrdiff_t{x} * kWordBytes, sizeof next);
            all &= next;
        }
        if (std::bit_cast<Color>(all).a != 255) return false;
    }
    return true;
}

Color greyed(Color color) {
    const std::uint8_t grey = channel(luminance(color) * 0.8F);
    return {grey, grey, grey, color.a};
}

Color hueTurned(Color color, float degrees) {
    // A rotation about the grey diagonal of the colour cube.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float third = (1 - std::cos(radians)) / 3;
    const float twist = std::sin(radians) * std::numbers::inv_sqrt3_v<float>;
    const auto turn = [&](float own, float next, float previous) {
        return channel(own * (1 - 2 * third) + next * (third - twist) + previous * (third + twist));
    };
    return {turn(color.r, color.g, color.b), turn(color.g, color.b, color.r), turn(color.b, color.r, color.g), color.a};
}

Color dyed(Color color, Color dye) {
    constexpr float kPureDyeAt = 0.6F;
    constexpr float kStrength = 0.8F;
    const float light = luminance(color) / 255;
    const auto shade = [&](float own, float dyeChannel) {
        const float pure = light < kPureDyeAt
                               ? dyeChannel * light / kPureDyeAt
                               : std::lerp(dyeChannel, 255.0F, (light - kPureDyeAt) / (1 - kPureDyeAt) * kStrength);
        return channel(std::lerp(own, pure, kStrength));
    };
    return {shade(color.r, dye.r), shade(color.g, dye.g), shade(color.b, dye.b), color.a};
}

Color multiplied(Color color, Color tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

}  // namespace lair::render
