#include "platform/render/GlyphSheet.h"

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/storage/Files.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

/// What a record starts with; the pixels follow row by row, one alpha each, or four channels for an emoji.
struct Header {
    std::uint32_t character;
    std::uint32_t flags;
    float pixelSize;
    std::int32_t left;
    std::int32_t top;
    std::uint16_t width;
    std::uint16_t height;
    /// Of the fields above: a damaged one would otherwise file the pixels under another character or size, or
    /// misplace every record after it.
    std::uint32_t check;
};
constexpr std::uint32_t kBold = 1;
constexpr std::uint32_t kColoured = 2;
/// Larger than any character at the largest font size.
constexpr int kLargestSide = 2048;

/// The well-known FNV-1a hash of the header's other fields.
std::uint32_t checkOf(const Header& header) {
    std::array<unsigned char, offsetof(Header, check)> bytes{};
    std::memcpy(bytes.data(), &header, bytes.size());
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619;
    return hash;
}

std::size_t pixelBytes(const Header& header) {
    return std::size_t{header.width} * header.height * ((header.flags & kColoured) != 0 ? sizeof(Color) : 1);
}

bool isSound(const Header& header) {
    return header.check == checkOf(header) && (header.flags & ~(kBold | kColoured)) == 0 &&
           std::isfinite(header.pixelSize) && header.pixelSize > 0 && header.width <= kLargestSide &&
           header.height <= kLargestSide && (header.width == 0) == (header.height == 0) &&
           header.left >= -kLargestSide && header.left <= kLargestSide && header.top >= -kLargestSide &&
           header.top <= kLargestSide;
}

/// The sheet is read at every start but written only when a character is new, so it is marked as used now and then
/// to keep the store from taking it for one of its least lately used files.
void markUsed(const fs::path& file) {
    constexpr auto kMarkLasts = std::chrono::hours(1);
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    if (now - fs::last_write_time(file, error) > kMarkLasts && !error) fs::last_write_time(file, now, error);
}

}  // namespace

std::size_t GlyphSheet::Hash::operator()(const Key& key) const {
    const std::uint64_t bits = std::uint64_t{std::bit_cast<std::uint32_t>(key.pixelSize)} << 32 | key.character;
    return std::hash<std::uint64_t>{}(key.bold ? ~bits : bits);
}

GlyphSheet::GlyphSheet(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) read();
}

void GlyphSheet::read() {
    kept_ = storage::readFile(file_).value_or("");
    if (kept_.size() > kBudgetBytes) {
        kept_.clear();
        std::error_code error;
        fs::remove(file_, error);
        return;
    }
    std::size_t at = 0;
    while (kept_.size() - at >= sizeof(Header)) {
        Header header{};
        std::memcpy(&header, kept_.data() + at, sizeof header);
        if (!isSound(header) || kept_.size() - at - sizeof header < pixelBytes(header)) break;
        records_.emplace(Key{header.character, (header.flags & kBold) != 0, header.pixelSize}, at);
        at += sizeof header + pixelBytes(header);
    }
    if (at != kept_.size()) {
        kept_.resize(at);
        std::error_code error;
        fs::resize_file(file_, at, error);
        // Whatever were added after what cannot be read would not be read either.
        if (error) file_.clear();
    }
    if (!file_.empty() && at > 0) markUsed(file_);
}

std::optional<GlyphImage> GlyphSheet::find(char32_t character, bool bold, float pixelSize) const {
    const auto found = records_.find({character, bold, pixelSize});
    if (found == records_.end()) return std::nullopt;
    Header header{};
    std::memcpy(&header, kept_.data() + found->second, sizeof header);
    const char* const pixels = kept_.data() + found->second + sizeof header;
    const bool coloured = (header.flags & kColoured) != 0;
    GlyphImage image{{}, {}, header.left, header.top, coloured};
    if (header.width == 0) return image;
    if (coloured) {
        image.bitmap = Bitmap(header.width, header.height);
        std::memcpy(image.bitmap.pixels.data(), pixels, pixelBytes(header));
        return image;
    }
    image.alphas = Alphas::ofGlyph(header.width, header.height);
    for (int y = 0; y < header.height; ++y) {
        std::memcpy(image.alphas.row(y), pixels + std::ptrdiff_t{y} * header.width, header.width);
    }
    return image;
}

void GlyphSheet::keep(char32_t character, bool bold, float pixelSize, const GlyphImage& image) {
    if (file_.empty()) return;
    const int width = image.coloured ? image.bitmap.width : image.alphas.width;
    const int height = image.coloured ? image.bitmap.height : image.alphas.height;
    if (width > kLargestSide || height > kLargestSide) return;
    Header header{static_cast<std::uint32_t>(character),
                  (bold ? kBold : 0) | (image.coloured ? kColoured : 0),
                  pixelSize,
                  image.left,
                  image.top,
                  static_cast<std::uint16_t>(width),
                  static_cast<std::uint16_t>(height),
                  0};
    header.check = checkOf(header);
    if (!isSound(header) || records_.contains({character, bold, pixelSize})) return;
    std::string record(sizeof header + pixelBytes(header), '\0');
    std::memcpy(record.data(), &header, sizeof header);
    if (image.coloured) {
        std::memcpy(record.data() + sizeof header, image.bitmap.pixels.data(), pixelBytes(header));
    } else {
        for (int y = 0; y < height; ++y) {
            std::memcpy(record.data() + sizeof header + std::ptrdiff_t{y} * width, image.alphas.row(y),
                        static_cast<std::size_t>(width));
        }
    }
    if (!storage::appendToFile(file_, record)) return;
    records_.emplace(Key{character, bold, pixelSize}, kept_.size());
    kept_ += record;
}

}  // namespace lair::render
