#include "platform/render/RasterStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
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

/// The pack starts with this, then holds entries one after another, each as its own file holds it.
constexpr std::array<char, 8> kPackMark{'L', 'a', 'i', 'r', 'P', 'a', 'c', 'k'};
constexpr const char* kPackExtension = ".pack";
constexpr std::string_view kPackIdentity = "the rasters of a start";
/// Larger entries are mapped from their own files, which costs less than copying their pixels from anywhere.
constexpr std::size_t kPackedBelow = kHeaderBytes + (128 << 10);
constexpr std::size_t kLargestPack = 4 << 20;

#ifdef MAP_POPULATE
constexpr int kAllPagesAtOnce = MAP_POPULATE;
#else
constexpr int kAllPagesAtOnce = 0;
#endif

std::size_t pixelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color);
}

std::size_t entryBytes(std::pair<int, int> size) {
    return kHeaderBytes + pixelBytes(size.first, size.second);
}

/// The width and height that a header gives.
std::pair<int, int> announcedSize(std::span<const std::byte, kHeaderBytes> header) {
    std::array<std::int32_t, 2> size{};
    std::memcpy(size.data(), header.data() + kMark.size() + kDigestBytes, sizeof size);
    return {size[0], size[1]};
}

bool plausible(std::pair<int, int> size) {
    const auto [width, height] = size;
    return width >= 0 && height >= 0 && width <= kLargestSide && height <= kLargestSide &&
           (width == 0) == (height == 0);
}

/// The size that an entry's header announces, if the header is whole, marked as one and announces a size there can
/// be. The pixels may still be missing.
std::optional<std::pair<int, int>> announcedBy(std::span<const std::byte> entry) {
    if (entry.size() < kHeaderBytes || std::memcmp(entry.data(), kMark.data(), kMark.size()) != 0) return std::nullopt;
    const auto size = announcedSize(entry.first<kHeaderBytes>());
    return plausible(size) ? std::optional(size) : std::nullopt;
}

std::array<std::uint64_t, 2> digestIn(std::span<const std::byte> entry) {
    std::array<std::uint64_t, 2> digest{};
    std::memcpy(digest.data(), entry.data() + kMark.size(), sizeof digest);
    return digest;
}

std::span<const std::byte> bytesOf(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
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

/// Whether the store made the file, for a raster or a pack of them, or began to: one that a run left half written
/// when it ended counts towards the budget too, and goes in time like the rest.
bool isStoreFile(const fs::directory_entry& entry) {
    fs::path name = entry.path().filename();
    if (name.extension() == storage::kPartialExtension) name = name.stem();
    const fs::path extension = name.extension();
    return extension == kExtension || extension == kPackExtension;
}

/// A file that went meanwhile counts for nothing, and not as the largest size there is.
std::uintmax_t bytesOf(const fs::directory_entry& entry) {
    std::error_code error;
    const std::uintmax_t bytes = entry.file_size(error);
    return error ? 0 : bytes;
}

}  // namespace

/// The small entries that the last start used, mapped from their one file, and those that this run uses first. The
/// store replaces the file rather than writing over it, so what is mapped stays whole. The pixels of the entries are
/// handed out where they lie in the mapping, which stays for as long as any of them are drawn.
struct RasterStore::Pack {
    /// Takes in what a mapping of the file holds, up to the first entry that is not whole and sound.
    void read(std::shared_ptr<const void> file, std::size_t bytes) {
        mapping = std::move(file);
        mapped = {static_cast<const std::byte*>(mapping.get()), bytes};
        for (std::size_t at = kPackMark.size(); at < mapped.size();) {
            const auto rest = mapped.subspan(at);
            const auto size = announcedBy(rest);
            if (!size || entryBytes(*size) > rest.size()) break;
            const Digest digest = digestIn(rest);
            offsets.emplace(digest[0], at);
            at += entryBytes(*size);
        }
    }

    /// An entry's bytes as the pack holds them, or none. Whether it is the one named is left to the caller.
    std::span<const std::byte> find(const Digest& digest) const {
        const auto found = offsets.find(digest[0]);
        if (found == offsets.end()) return {};
        const auto entry = mapped.subspan(found->second);
        return entry.first(entryBytes(*announcedBy(entry)));
    }

    void release() {
        mapping.reset();
        mapped = {};
        offsets.clear();
    }

    std::shared_ptr<const void> mapping;
    std::span<const std::byte> mapped;
    std::unordered_map<std::uint64_t, std::size_t> offsets;  ///< Of each entry, by the first half of its digest.
    std::vector<Digest> usedFirst;                           ///< In the order this run first used them.
    std::unordered_set<std::uint64_t> noted;
    std::size_t usedBytes = 0;
    bool written = false;
};

RasterStore::RasterStore(fs::path directory, std::uintmax_t budgetBytes, std::chrono::seconds unmeasuredFor)
    : directory_(std::move(directory)),
      budget_(budgetBytes),
      measuredFrom_(std::chrono::steady_clock::now() + unmeasuredFor),
      startOver_(std::chrono::steady_clock::now() + kStart) {
    if (const std::string program = runningProgram(); !program.empty()) seeds_ = hashed(program, {1, 2});
}

RasterStore::Pack& RasterStore::pack() {
    if (pack_) return *pack_;
    pack_ = std::make_unique<Pack>();
    const auto named = digest(kPackIdentity);
    if (!named) return *pack_;
    const std::string file = fileFor(*named, kPackExtension);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return *pack_;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && static_cast<std::size_t>(status.st_size) > kPackMark.size()) {
        const auto bytes = static_cast<std::size_t>(status.st_size);
        void* const mapping = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | kAllPagesAtOnce, descriptor, 0);
        if (mapping != MAP_FAILED) {
            auto shared = Pixels::sharedMapping(mapping, bytes);
            if (std::memcmp(mapping, kPackMark.data(), kPackMark.size()) == 0) pack_->read(std::move(shared), bytes);
            // Marked as lately used like an entry, should the same rasters serve start after start.
            constexpr std::time_t kMarkLasts = std::time_t{60} * 60;
            if (std::time(nullptr) - status.st_mtime > kMarkLasts) futimens(descriptor, nullptr);
        }
    }
    close(descriptor);
    return *pack_;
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

std::optional<RasterStore::Entry> RasterStore::open(const Digest& digest, std::optional<std::pair<int, int>> size) {
    if (const auto packed = pack().find(digest); !packed.empty()) {
        if (auto entry = entryIn(packed, pack_->mapping, digest, size)) {
            used(digest, packed.size());
            return entry;
        }
    }
    const std::string file = fileFor(digest, kExtension);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // Pixels that are mapped stay so once the file is closed.
    auto entry = entryIn(descriptor, digest, size);
    close(descriptor);
    if (entry) used(digest, kHeaderBytes + entry->pixels().bytes());
    return entry;
}

std::optional<RasterStore::Entry> RasterStore::entryIn(std::span<const std::byte> bytes,
                                                       const std::shared_ptr<const void>& mapping, const Digest& digest,
                                                       std::optional<std::pair<int, int>> size) {
    const auto announced = announcedBy(bytes);
    if (!announced || (size && *size != *announced) || bytes.size() != entryBytes(*announced) ||
        digestIn(bytes) != digest)
        return std::nullopt;
    const auto [width, height] = *announced;
    const auto offset =
        static_cast<std::size_t>(bytes.data() + kHeaderBytes - static_cast<const std::byte*>(mapping.get()));
    Pixels pixels = width > 0 ? Pixels::within(mapping, offset, width, height) : Pixels();
    std::array<std::int32_t, kNumbers> numbers{};
    std::memcpy(numbers.data(), bytes.data() + kMark.size() + kDigestBytes, sizeof numbers);
    return Entry(std::move(pixels), {numbers[2], numbers[3], numbers[4]});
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
    if (!plausible(*size) || static_cast<std::size_t>(status.st_size) != entryBytes(*size)) return std::nullopt;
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
    used(digest, contents.size());
    if (!bytes_) {
        savedUnmeasured_ = true;
        return;
    }
    *bytes_ += contents.size();
    if (*bytes_ > budget_) trim();
}

RasterStore::~RasterStore() {
    if (pack_) writePack();
    // A run too short to measure the folder still keeps it within its budget, or short runs of new builds would fill
    // it with files that no later run reads.
    if (!savedUnmeasured_) return;
    measure();
    if (*bytes_ > budget_) trim();
}

void RasterStore::used(const Digest& digest, std::size_t bytes) {
    Pack& kept = pack();
    if (kept.written) return;
    if (std::chrono::steady_clock::now() >= startOver_) return writePack();
    // A small share of the budget, which also keeps a folder of a few entries from being taken up by the pack.
    const std::size_t room = std::min<std::uintmax_t>(kLargestPack, budget_ / 8);
    if (bytes >= kPackedBelow || kept.usedBytes + bytes > room || !kept.noted.insert(digest[0]).second) return;
    kept.usedFirst.push_back(digest);
    kept.usedBytes += bytes;
}

void RasterStore::writePack() {
    Pack& kept = pack();
    if (kept.written) return;
    kept.written = true;
    // Each start meets a few rasters of its own, such as the raiders it draws, which are read from their own files.
    // The pack is written again only when a good part of what the run used was not in it, so that the same few
    // screens are not written out again at the end of every run.
    const auto named = digest(kPackIdentity);
    const auto lacking = std::ranges::count_if(kept.usedFirst, [&](const Digest& digest) {
        const auto packed = kept.find(digest);
        return packed.empty() || digestIn(packed) != digest;
    });
    constexpr std::ptrdiff_t kShareLacking = 8;
    if (!named || lacking == 0 || lacking * kShareLacking < std::ssize(kept.usedFirst)) return kept.release();
    std::string contents(kPackMark.begin(), kPackMark.end());
    contents.reserve(kPackMark.size() + kept.usedBytes);
    for (const Digest& digest : kept.usedFirst) {
        if (const auto packed = kept.find(digest); !packed.empty() && digestIn(packed) == digest) {
            contents.append(reinterpret_cast<const char*>(packed.data()), packed.size());
            continue;
        }
        // An entry's own file may have gone meanwhile, or been damaged.
        const auto file = storage::readFile(fileFor(digest, kExtension));
        if (!file) continue;
        const auto size = announcedBy(bytesOf(*file));
        if (size && file->size() == entryBytes(*size) && digestIn(bytesOf(*file)) == digest) contents += *file;
    }
    kept.release();
    // Each client writes its own, since two that started together may have used different rasters, and the last one
    // to finish puts its own in place whole. The old one goes first: the file system writes a file that is renamed
    // over another out to the disk at once, so that a crash cannot leave an empty one in its place, and that took a
    // millisecond that a cache can spare.
    const std::string file = fileFor(*named, kPackExtension);
    // Named as a pack, so that one left behind by a crash is trimmed with the rest.
    const std::string partial = file + '.' + std::to_string(getpid()) + kPackExtension;
    if (!storage::writeFile(partial, contents) || !storage::removeAll(file) || !storage::moveFile(partial, file))
        storage::removeAll(partial);
}

void RasterStore::measure() {
    bytes_ = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        if (isStoreFile(entry)) *bytes_ += bytesOf(entry);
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
        if (!isStoreFile(entry)) continue;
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
