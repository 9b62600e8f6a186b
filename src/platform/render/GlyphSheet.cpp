#include "platform/render/GlyphSheet.h"

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/storage/Files.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

/// Where a character's image lies from the pen.
struct Box {
    std::int32_t left;
    std::int32_t top;
    std::uint16_t width;
    std::uint16_t height;
};

/// What a record starts with. The body's pixels follow row by row, one alpha each or four channels for an emoji, and
/// then the outline's, one alpha each.
struct Header {
    std::uint32_t character;
    std::uint32_t flags;
    float pixelSize;
    Box body;
    Box outline;
    /// Of the fields above: a damaged one would otherwise file the pixels under another character or size, or
    /// misplace every record after it.
    std::uint32_t check;
};
// The check is worked out over the bytes of the fields, which leaves no room for padding between them.
static_assert(sizeof(Box) == 3 * sizeof(std::uint32_t) &&
              sizeof(Header) == 4 * sizeof(std::uint32_t) + 2 * sizeof(Box));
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

std::size_t bodyBytes(const Header& header) {
    return std::size_t{header.body.width} * header.body.height * ((header.flags & kColoured) != 0 ? sizeof(Color) : 1);
}

std::size_t pixelBytes(const Header& header) {
    return bodyBytes(header) + std::size_t{header.outline.width} * header.outline.height;
}

bool isSound(const Box& box) {
    return box.width <= kLargestSide && box.height <= kLargestSide && (box.width == 0) == (box.height == 0) &&
           box.left >= -kLargestSide && box.left <= kLargestSide && box.top >= -kLargestSide && box.top <= kLargestSide;
}

bool isSound(const Header& header) {
    return header.check == checkOf(header) && (header.flags & ~(kBold | kColoured)) == 0 &&
           std::isfinite(header.pixelSize) && header.pixelSize > 0 && isSound(header.body) && isSound(header.outline) &&
           ((header.flags & kColoured) == 0 || header.outline.width == 0);
}

/// None for one too large to keep.
std::optional<Box> boxOf(const GlyphImage& image) {
    const int width = image.coloured ? image.bitmap.width : image.alphas.width;
    const int height = image.coloured ? image.bitmap.height : image.alphas.height;
    if (width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Box{image.left, image.top, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
}

GlyphView viewOf(const Box& box, const char* pixels, bool coloured) {
    const std::ptrdiff_t stride =
        std::ptrdiff_t{box.width} * (coloured ? static_cast<std::ptrdiff_t>(sizeof(Color)) : 1);
    return {reinterpret_cast<const std::uint8_t*>(pixels), stride, box.width, box.height, box.left, box.top, coloured};
}

void append(std::string& record, const Alphas& alphas) {
    for (int y = 0; y < alphas.height; ++y) {
        record.append(reinterpret_cast<const char*>(alphas.row(y)), static_cast<std::size_t>(alphas.width));
    }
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
    read_ = storage::readFile(file_).value_or("");
    if (read_.size() > kBudgetBytes) {
        read_.clear();
        std::error_code error;
        fs::remove(file_, error);
        return;
    }
    std::size_t at = 0;
    while (read_.size() - at >= sizeof(Header)) {
        Header header{};
        std::memcpy(&header, read_.data() + at, sizeof header);
        if (!isSound(header) || read_.size() - at - sizeof header < pixelBytes(header)) break;
        records_.emplace(Key{header.character, (header.flags & kBold) != 0, header.pixelSize}, read_.data() + at);
        at += sizeof header + pixelBytes(header);
    }
    heldBytes_ = at;
    if (at != read_.size()) {
        std::error_code error;
        fs::resize_file(file_, at, error);
        // Whatever were added after what cannot be read would not be read either.
        if (error) file_.clear();
    }
    if (!file_.empty() && at > 0) markUsed(file_);
}

std::optional<KeptShapes> GlyphSheet::find(char32_t character, bool bold, float pixelSize) const {
    const auto found = records_.find({character, bold, pixelSize});
    if (found == records_.end()) return std::nullopt;
    Header header{};
    std::memcpy(&header, found->second, sizeof header);
    const char* const pixels = found->second + sizeof header;
    return KeptShapes{viewOf(header.body, pixels, (header.flags & kColoured) != 0),
                      viewOf(header.outline, pixels + bodyBytes(header), false)};
}

void GlyphSheet::keep(char32_t character, bool bold, float pixelSize, const GlyphShapes& shapes) {
    // Once past its budget, the next start begins the sheet afresh anyway.
    if (file_.empty() || heldBytes_ > kBudgetBytes) return;
    const GlyphImage& body = shapes.body;
    const auto bodyBox = boxOf(body);
    const auto outlineBox = body.coloured ? Box{} : boxOf(shapes.outline);
    if (!bodyBox || !outlineBox) return;
    Header header{static_cast<std::uint32_t>(character),
                  (bold ? kBold : 0) | (body.coloured ? kColoured : 0),
                  pixelSize,
                  *bodyBox,
                  *outlineBox,
                  0};
    header.check = checkOf(header);
    if (!isSound(header) || records_.contains({character, bold, pixelSize})) return;
    std::string record(reinterpret_cast<const char*>(&header), sizeof header);
    record.reserve(sizeof header + pixelBytes(header));
    if (body.coloured) {
        record.append(reinterpret_cast<const char*>(body.bitmap.pixels.data()), bodyBytes(header));
    } else {
        append(record, body.alphas);
        append(record, shapes.outline.alphas);
    }
    if (!storage::appendToFile(file_, record)) return;
    heldBytes_ += record.size();
    records_.emplace(Key{character, bold, pixelSize}, added_.emplace_back(std::move(record)).data());
}

}  // namespace lair::render
