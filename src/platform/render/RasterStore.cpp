#include "platform/render/RasterStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

/// A file starts with this, then the width and the height, then the pixels row by row.
constexpr std::array<char, 8> kMark{'L', 'a', 'i', 'r', 'R', 'a', 's', '1'};
constexpr std::size_t kHeaderBytes = kMark.size() + 2 * sizeof(std::uint32_t);
constexpr const char* kExtension = ".raster";

std::size_t pixelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color);
}

}  // namespace

RasterStore::RasterStore(fs::path directory, std::uintmax_t budgetBytes)
    : directory_(std::move(directory)), budget_(budgetBytes) {}

fs::path RasterStore::fileFor(std::string_view identity, int width, int height) const {
    const std::string digest = storage::sha256(fmt::format("{}x{}\n{}", width, height, identity));
    return directory_ / (digest + kExtension);
}

std::optional<Bitmap> RasterStore::load(std::string_view identity, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const fs::path file = fileFor(identity, width, height);
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) return std::nullopt;

    std::array<char, kHeaderBytes> header{};
    std::array<std::uint32_t, 2> size{};
    if (std::fread(header.data(), 1, header.size(), stream.get()) != header.size()) return std::nullopt;
    std::memcpy(size.data(), header.data() + kMark.size(), sizeof size);
    if (!std::equal(kMark.begin(), kMark.end(), header.begin()) || size[0] != static_cast<std::uint32_t>(width) ||
        size[1] != static_cast<std::uint32_t>(height))
        return std::nullopt;
    Bitmap bitmap(width, height);
    const std::size_t bytes = pixelBytes(width, height);
    if (std::fread(bitmap.pixels.data(), 1, bytes, stream.get()) != bytes || std::fgetc(stream.get()) != EOF)
        return std::nullopt;

    // Marks it as lately used.
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return bitmap;
}

void RasterStore::save(std::string_view identity, const Bitmap& bitmap) {
    if (bitmap.empty()) return;
    const std::size_t bytes = pixelBytes(bitmap.width, bitmap.height);
    std::string contents(kHeaderBytes + bytes, '\0');
    const std::array size{static_cast<std::uint32_t>(bitmap.width), static_cast<std::uint32_t>(bitmap.height)};
    std::memcpy(contents.data(), kMark.data(), kMark.size());
    std::memcpy(contents.data() + kMark.size(), size.data(), sizeof size);
    std::memcpy(contents.data() + kHeaderBytes, bitmap.pixels.data(), bytes);

    if (!bytes_) {
        bytes_ = 0;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(directory_, error)) {
            if (entry.path().extension() == kExtension) *bytes_ += entry.file_size(error);
        }
    }
    if (!storage::writeFile(fileFor(identity, bitmap.width, bitmap.height), contents)) return;
    *bytes_ += contents.size();
    if (*bytes_ > budget_) trim();
}

void RasterStore::trim() {
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path file;
    };
    std::vector<Kept> kept;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (entry.path().extension() != kExtension) continue;
        kept.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
    }
    std::ranges::sort(kept, {}, &Kept::used);
    std::uintmax_t total = 0;
    for (const Kept& file : kept) total += file.bytes;
    // Trimming well below the budget keeps it from happening on every save.
    for (const Kept& file : kept) {
        if (total <= budget_ * 3 / 4) break;
        if (fs::remove(file.file, error)) total -= file.bytes;
    }
    bytes_ = total;
}

}  // namespace lair::render
