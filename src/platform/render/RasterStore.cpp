#include "platform/render/RasterStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <span>
#include <vector>

#include "platform/storage/Files.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

/// The last step of a well-known generator of random numbers, which spreads every bit of its input over all of its
/// output.
std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

/// Quick to compute, eight bytes a step, and different for every seed; not meant to hold against someone who makes
/// collisions on purpose, who could as well write the pixels. Both seeds go through the bytes together, after the
/// word that leads them, which spares a copy of the bytes to put something ahead of them.
std::array<std::uint64_t, 2> hashed(std::string_view bytes, const std::array<std::uint64_t, 2>& seeds,
                                    std::uint64_t lead = 0) {
    std::array<std::uint64_t, 2> state{mixed(seeds[0] ^ bytes.size()), mixed(seeds[1] ^ bytes.size())};
    state = {mixed(state[0] ^ lead), mixed(state[1] ^ lead)};
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        state = {mixed(state[0] ^ word), mixed(state[1] ^ word)};
    }
    return state;
}

/// A file starts with this, then the digest that names it, the width, the height and the caller's numbers, then the
/// pixels row by row.
constexpr std::array<char, 8> kMark{'L', 'a', 'i', 'r', 'R', 'a', 's', '4'};
constexpr std::size_t kNumbers = 5;
constexpr std::size_t kDigestBytes = 2 * sizeof(std::uint64_t);
constexpr std::size_t kHeaderBytes = kMark.size() + kDigestBytes + kNumbers * sizeof(std::int32_t);
constexpr const char* kExtension = ".raster";
constexpr int kLargestSide = 1 << 14;

std::size_t pixelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color);
}

/// The width and height that a header gives.
std::pair<int, int> announcedSize(std::span<const std::byte, kHeaderBytes> header) {
    std::array<std::int32_t, 2> size{};
    std::memcpy(size.data(), header.data() + kMark.size() + kDigestBytes, sizeof size);
    return {size[0], size[1]};
}

/// A picture's size as a word that no unsized identity leads with.
std::uint64_t sizeWord(int width, int height) {
    return std::uint64_t{static_cast<std::uint32_t>(width)} << 32 | static_cast<std::uint32_t>(height);
}

/// The running program's file, its size and when it was written. Asked of the process's own link to it, which stays
/// with the file that runs even once a new build takes its place.
std::string runningProgram() {
    constexpr const char* kOwnProgram = "/proc/self/exe";
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink(kOwnProgram, path.data(), path.size());
    struct stat status {};
    if (length <= 0 || static_cast<std::size_t>(length) == path.size() || stat(kOwnProgram, &status) != 0) return {};
    return fmt::format("{} {} {}.{:09}", std::string_view(path.data(), static_cast<std::size_t>(length)),
                       status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

/// A file that went meanwhile counts for nothing, and not as the largest size there is.
std::uintmax_t bytesOf(const fs::directory_entry& entry) {
    std::error_code error;
    const std::uintmax_t bytes = entry.file_size(error);
    return error ? 0 : bytes;
}

}  // namespace

RasterStore::RasterStore(fs::path directory, std::uintmax_t budgetBytes, std::chrono::seconds unmeasuredFor)
    : directory_(std::move(directory)),
      budget_(budgetBytes),
      measuredFrom_(std::chrono::steady_clock::now() + unmeasuredFor) {
    if (const std::string program = runningProgram(); !program.empty()) seeds_ = hashed(program, {1, 2});
}

std::optional<RasterStore::Digest> RasterStore::digest(std::string_view identity, std::uint64_t size) const {
    if (!seeds_) return std::nullopt;
    return hashed(identity, *seeds_, size);
}

std::string RasterStore::fileFor(const Digest& digest, std::string_view extension) const {
    // Spelt out by hand, since a start opens hundreds of entries: the digest in hexadecimal, 16 digits a half.
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string file = directory_.native();
    if (!file.empty() && file.back() != fs::path::preferred_separator) file += fs::path::preferred_separator;
    for (const std::uint64_t half : digest) {
        for (int shift = 60; shift >= 0; shift -= 4) file += kDigits[half >> shift & 15];
    }
    file += extension;
    return file;
}

fs::path RasterStore::fileFor(std::string_view identity, std::string_view extension) const {
    const auto named = digest(identity);
    return named ? fs::path(fileFor(*named, extension)) : fs::path();
}

std::optional<RasterStore::Entry> RasterStore::open(const Digest& digest,
                                                    std::optional<std::pair<int, int>> size) const {
    const std::string file = fileFor(digest, kExtension);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // Pixels that are mapped stay so once the file is closed.
    auto entry = entryIn(descriptor, digest, size);
    close(descriptor);
    return entry;
}

std::optional<RasterStore::Entry> RasterStore::entryIn(int descriptor, const Digest& digest,
                                                       std::optional<std::pair<int, int>> size) {
    struct stat status {};
    std::array<std::byte, kHeaderBytes> header{};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    // Where the caller does not know the size, the header tells it, and is read again with the pixels.
    if (!size) {
        if (pread(descriptor, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()))
            return std::nullopt;
        size = announcedSize(header);
    }
    // Nothing unless the file holds exactly the pixels of that size, and its header is whole and sound, announces the
    // same size and names the digest that the file is named by (a file copied or renamed from another entry has the
    // other one's). The store replaces a file rather than writing over it, so what is mapped stays whole.
    const auto [width, height] = *size;
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide || (width == 0) != (height == 0) ||
        static_cast<std::size_t>(status.st_size) != kHeaderBytes + pixelBytes(width, height))
        return std::nullopt;
    auto pixels = Pixels::fromFile(descriptor, header, width, height);
    if (!pixels || announcedSize(header) != size) return std::nullopt;
    Digest kept{};
    std::array<std::int32_t, kNumbers> numbers{};
    std::memcpy(kept.data(), header.data() + kMark.size(), sizeof kept);
    std::memcpy(numbers.data(), header.data() + kMark.size() + sizeof kept, sizeof numbers);
    if (std::memcmp(header.data(), kMark.data(), kMark.size()) != 0 || kept != digest) return std::nullopt;
    // Marked as lately used unless it already is: a start reads hundreds of them, and an hour is close enough to tell
    // which go first.
    constexpr std::time_t kMarkLasts = std::time_t{60} * 60;
    if (std::time(nullptr) - status.st_mtime > kMarkLasts) futimens(descriptor, nullptr);
    return Entry(std::move(*pixels), {numbers[2], numbers[3], numbers[4]});
}

std::optional<RasterStore::Kept> RasterStore::load(std::string_view identity) {
    const auto named = digest(identity);
    if (!named) return std::nullopt;
    auto entry = open(*named, std::nullopt);
    if (!entry) return std::nullopt;
    Kept kept{entry->width() > 0 ? Bitmap(entry->width(), entry->height()) : Bitmap(), entry->numbers()};
    if (!kept.bitmap.empty()) std::memcpy(kept.bitmap.pixels.data(), entry->pixels().data(), entry->pixels().bytes());
    return kept;
}

void RasterStore::save(std::string_view identity, const Kept& kept) {
    const auto named = digest(identity);
    if (!named) return;
    const Bitmap& bitmap = kept.bitmap;
    write(*named, bitmap.width, bitmap.height, reinterpret_cast<const std::byte*>(bitmap.pixels.data()),
          static_cast<std::ptrdiff_t>(pixelBytes(bitmap.width, 1)), kept.numbers);
}

std::optional<RasterStore::Entry> RasterStore::open(std::string_view identity, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const auto named = digest(identity, sizeWord(width, height));
    if (!named) return std::nullopt;
    return open(*named, std::pair(width, height));
}

void RasterStore::save(std::string_view identity, int width, int height, const std::byte* pixels, std::ptrdiff_t pitch,
                       const std::array<std::int32_t, 3>& numbers) {
    if (width <= 0 || height <= 0) return;
    if (const auto named = digest(identity, sizeWord(width, height)))
        write(*named, width, height, pixels, pitch, numbers);
}

void RasterStore::write(const Digest& digest, int width, int height, const std::byte* pixels, std::ptrdiff_t pitch,
                        const std::array<std::int32_t, 3>& numbers) {
    const fs::path file = fileFor(digest, kExtension);
    const std::size_t rowBytes = pixelBytes(width, 1);
    std::string contents(kHeaderBytes + pixelBytes(width, height), '\0');
    const std::array<std::int32_t, kNumbers> header{width, height, numbers[0], numbers[1], numbers[2]};
    std::memcpy(contents.data(), kMark.data(), kMark.size());
    std::memcpy(contents.data() + kMark.size(), digest.data(), sizeof digest);
    std::memcpy(contents.data() + kMark.size() + sizeof digest, header.data(), sizeof header);
    for (int y = 0; y < height; ++y) {
        std::memcpy(contents.data() + kHeaderBytes + y * rowBytes, pixels + y * pitch, rowBytes);
    }

    if (!bytes_ && std::chrono::steady_clock::now() >= measuredFrom_) measure();
    if (!storage::writeFile(file, contents)) return;
    if (!bytes_) {
        savedUnmeasured_ = true;
        return;
    }
    *bytes_ += contents.size();
    if (*bytes_ > budget_) trim();
}

RasterStore::~RasterStore() {
    // A run too short to measure the folder still keeps it within its budget, or short runs of new builds would fill
    // it with files that no later run reads.
    if (!savedUnmeasured_) return;
    measure();
    if (*bytes_ > budget_) trim();
}

void RasterStore::measure() {
    bytes_ = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (entry.path().extension() == kExtension) *bytes_ += bytesOf(entry);
    }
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
        kept.push_back({entry.last_write_time(error), bytesOf(entry), entry.path()});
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
