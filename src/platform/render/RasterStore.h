#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/Bitmap.h"

namespace lair::render {

/// Rasters kept on disk from one run to the next, each under a digest of its picture's identity and size, so that a
/// start can read the large drawings instead of rasterising them again. The least lately used files go when the
/// folder outgrows its budget.
class RasterStore {
public:
    explicit RasterStore(std::filesystem::path directory, std::uintmax_t budgetBytes = kBudgetBytes);

    /// Nothing when no whole raster of that size was kept.
    std::optional<Bitmap> load(std::string_view identity, int width, int height);
    /// A failure only costs the next run the rasterising.
    void save(std::string_view identity, const Bitmap& bitmap);

    static constexpr std::uintmax_t kBudgetBytes = 48 << 20;

private:
    std::filesystem::path fileFor(std::string_view identity, int width, int height) const;
    void trim();

    std::filesystem::path directory_;
    std::uintmax_t budget_;
    std::optional<std::uintmax_t> bytes_;  ///< Counted at the first save.
};

}  // namespace lair::render
