#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"

namespace lair::render {

/// Rasters kept on disk from one run to the next, each under a digest of its picture's identity and size, so that a
/// start can read the large drawings instead of rasterising them again. The least lately used files go when the
/// folder outgrows its budget. A program sees only what the same build of it kept, since its own code has a part in
/// the pixels too; where the running program cannot be told apart, nothing is kept.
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
    /// Trims the folder now if the run saved something before it was measured.
    ~RasterStore();
    RasterStore(const RasterStore&) = delete;
    RasterStore& operator=(const RasterStore&) = delete;

    /// Nothing when no whole raster was kept under that identity.
    std::optional<Kept> load(std::string_view identity);
    /// A failure only costs the next run the rasterising.
    void save(std::string_view identity, const Kept& kept);

    /// The same for a picture's raster, whose size is part of its identity. It comes a band of rows at a time from the
    /// top, which `take` gets with the row that it starts at, so that the caller needs no copy of it whole. False when
    /// no whole raster was kept; some bands may have gone by then, when the file was cut short meanwhile.
    bool load(std::string_view identity, int width, int height, const std::function<void(Bitmap& band, int top)>& take);
    void save(std::string_view identity, const Bitmap& bitmap);

    /// Where something else that this build derives from that identity may be kept, such as measures of the fonts.
    /// Empty when nothing is kept.
    std::filesystem::path fileFor(std::string_view identity, std::string_view extension) const;

    static constexpr std::uintmax_t kBudgetBytes = 48 << 20;
    static constexpr std::chrono::seconds kUnmeasuredStart{60};

private:
    /// Names an entry, for the running build. Two independent halves put a collision beyond chance.
    using Digest = std::array<std::uint64_t, 2>;

    std::optional<Digest> digest(std::string_view identity) const;
    /// The file's name as text, which is all that opening it needs.
    std::string fileFor(const Digest& digest, std::string_view extension) const;
    void measure();
    void trim();

    std::filesystem::path directory_;
    std::optional<Digest> seeds_;  ///< Drawn from the running build; none when it is unknown.
    std::uintmax_t budget_;
    std::chrono::steady_clock::time_point measuredFrom_;
    std::optional<std::uintmax_t> bytes_;  ///< Once measured.
    bool savedUnmeasured_ = false;
};

}  // namespace lair::render
