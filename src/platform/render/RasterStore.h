#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/Bitmap.h"

namespace lair::render {

/// Rasters kept on disk from one run to the next, each under a digest of its picture's identity and size, so that a
/// start can read the large drawings instead of rasterising them again. The least lately used files go when the
/// folder outgrows its budget. A program sees only what the same build of it kept, since its own code has a part in
/// the pixels too; where the running program cannot be told apart, nothing is kept. The small rasters that a run uses
/// first are also kept together in one file, from which the next start reads them in one go rather than a file each.
class RasterStore {
public:
    /// A raster, which may be empty, and whole numbers that the caller keeps with it, such as where a glyph stands.
    struct Kept {
        Bitmap bitmap;
        std::array<std::int32_t, 3> numbers{};
    };

    /// The folder is measured at the first save once the run is `unmeasuredFor` old, which spares a start counting
    /// hundreds of files; whatever it saved meanwhile is on disk by then and counts too.
    explicit RasterStore(std::filesystem::path directory, std::uintmax_t budgetBytes = kBudgetBytes,
                         std::chrono::seconds unmeasuredFor = kUnmeasuredStart);
    /// Keeps the rasters that the run used first together, if it has not yet, and trims the folder now if the run
    /// saved something before it was measured.
    ~RasterStore();
    RasterStore(const RasterStore&) = delete;
    RasterStore& operator=(const RasterStore&) = delete;

    /// A raster found in the store, with its pixels of four bytes.
    class Entry {
    public:
        int width() const { return pixels_.width(); }
        int height() const { return pixels_.height(); }
        const std::array<std::int32_t, 3>& numbers() const { return numbers_; }
        const Pixels& pixels() const { return pixels_; }
        /// Hands the pixels over, to be kept as long as they are drawn.
        Pixels take() { return std::move(pixels_); }

    private:
        friend class RasterStore;
        Entry(Pixels pixels, const std::array<std::int32_t, 3>& numbers)
            : pixels_(std::move(pixels)), numbers_(numbers) {}

        Pixels pixels_;
        std::array<std::int32_t, 3> numbers_{};
    };

    /// Nothing when no whole raster was kept under that identity.
    std::optional<Kept> load(std::string_view identity);
    /// A failure only costs the next run the rasterising.
    void save(std::string_view identity, const Kept& kept);

    /// The same for a picture's raster, whose size is part of its identity, its pixels as the file holds them. Nothing
    /// unless one of that size was kept.
    std::optional<Entry> open(std::string_view identity, int width, int height);
    /// Keeps `width` by `height` pixels of four bytes, their rows `pitch` bytes apart, in whatever order of the
    /// channels the caller reads them back in, with the caller's numbers.
    void save(std::string_view identity, int width, int height, const std::byte* pixels, std::ptrdiff_t pitch,
              const std::array<std::int32_t, 3>& numbers);

    /// Where something else that this build derives from that identity may be kept, such as measures of the fonts.
    /// Empty when nothing is kept.
    std::filesystem::path fileFor(std::string_view identity, std::string_view extension) const;

    static constexpr std::uintmax_t kBudgetBytes = 48 << 20;
    static constexpr std::chrono::seconds kUnmeasuredStart{60};
    /// The rasters that a run uses in this time are those that the next start uses too.
    static constexpr std::chrono::seconds kStart{10};

private:
    /// Names an entry, for the running build. Two independent halves put a collision beyond chance.
    using Digest = std::array<std::uint64_t, 2>;
    struct Pack;

    /// Of a picture's raster, `size` stands for its width and height; none is zero.
    std::optional<Digest> digest(std::string_view identity, std::uint64_t size = 0) const;
    /// The file's name as text, which is all that opening it needs.
    std::string fileFor(const Digest& digest, std::string_view extension) const;
    /// The entry of that width and height, or of whatever size its header gives when none is.
    std::optional<Entry> open(const Digest& digest, std::optional<std::pair<int, int>> size);
    static std::optional<Entry> entryIn(int descriptor, const Digest& digest, std::optional<std::pair<int, int>> size);
    /// The same from an entry's bytes where they lie in a mapping, which its pixels then share.
    static std::optional<Entry> entryIn(std::span<const std::byte> bytes, const std::shared_ptr<const void>& mapping,
                                        const Digest& digest, std::optional<std::pair<int, int>> size);
    Pack& pack();
    void write(const Digest& digest, int width, int height, const std::byte* pixels, std::ptrdiff_t pitch,
               const std::array<std::int32_t, 3>& numbers);
    /// Notes that the run used an entry of that many bytes, and once the start is over keeps those it used.
    void used(const Digest& digest, std::size_t bytes);
    void writePack();
    void measure();
    void trim();

    std::filesystem::path directory_;
    std::optional<Digest> seeds_;  ///< Drawn from the running build; none when it is unknown.
    std::uintmax_t budget_;
    std::chrono::steady_clock::time_point measuredFrom_;
    std::chrono::steady_clock::time_point startOver_;
    std::optional<std::uintmax_t> bytes_;  ///< Once measured.
    bool savedUnmeasured_ = false;
    std::unique_ptr<Pack> pack_;  ///< Read at the first look for an entry.
};

}  // namespace lair::render
