// Area: platform
#include <gmock/gmock.h>

#include <cstring>

#include "platform/render/RasterStore.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

Bitmap striped(int width, int height) {
    Bitmap bitmap(width, height);
    for (std::size_t n = 0; n < bitmap.pixels.size(); ++n) {
        bitmap.pixels[n] = {static_cast<std::uint8_t>(n), 0x20, static_cast<std::uint8_t>(n * 7), 0x80};
    }
    return bitmap;
}

/// A picture's raster as the store gives it, with the number kept with it.
std::optional<std::pair<Bitmap, std::int32_t>> loaded(RasterStore& store, std::string_view identity, int width,
                                                      int height) {
    auto entry = store.open(identity, width, height);
    if (!entry) return std::nullopt;
    const Pixels pixels = entry->take();
    Bitmap bitmap(pixels.width(), pixels.height());
    std::memcpy(bitmap.pixels.data(), pixels.data(), pixels.bytes());
    return std::pair(bitmap, entry->numbers()[0]);
}

void save(RasterStore& store, std::string_view identity, const Bitmap& bitmap, std::int32_t number = 0) {
    store.save(identity, bitmap.width, bitmap.height, reinterpret_cast<const std::byte*>(bitmap.pixels.data()),
               std::ptrdiff_t{bitmap.width} * 4, {number, 0, 0});
}

std::vector<fs::path> keptFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

TEST(RasterStore, GivesBackOnlyWhatWasKeptUnderTheSameIdentityAndSize) {
    const storage::TemporaryDirectory folder;
    RasterStore store(folder / "rasters");
    EXPECT_EQ(loaded(store, "drawing", 3, 2), std::nullopt) << "nothing kept yet";
    save(store, "drawing", striped(3, 2), 7);
    save(store, "tall", striped(5, 70));

    RasterStore later(folder / "rasters");
    const auto kept = loaded(later, "drawing", 3, 2);
    ASSERT_TRUE(kept) << "a later run finds it";
    EXPECT_EQ(kept->first.pixels, striped(3, 2).pixels);
    EXPECT_EQ(kept->second, 7);
    EXPECT_EQ(loaded(later, "tall", 5, 70).value_or(std::pair(Bitmap(), 0)).first.pixels, striped(5, 70).pixels);
    EXPECT_EQ(loaded(store, "drawing ", 3, 2), std::nullopt);
    EXPECT_EQ(loaded(store, "drawing", 2, 3), std::nullopt);
    EXPECT_EQ(loaded(store, "drawing", 0, 0), std::nullopt);
}

TEST(RasterStore, PixelsTakenFromItOutliveTheirFile) {
    // Large enough to be mapped from the file rather than read.
    constexpr int kSide = 200;
    const storage::TemporaryDirectory folder;
    RasterStore store(folder.path());
    save(store, "drawing", striped(kSide, kSide));
    auto entry = store.open("drawing", kSide, kSide);
    ASSERT_TRUE(entry);
    const Pixels pixels = entry->take();
    Bitmap other = striped(kSide, kSide);
    other.pixels[4] = {1, 2, 3, 4};
    save(store, "drawing", other);
    EXPECT_EQ(loaded(store, "drawing", kSide, kSide).value_or(std::pair(Bitmap(), 0)).first.pixels, other.pixels);
    for (const fs::path& file : keptFiles(folder.path())) fs::remove(file);
    EXPECT_EQ(std::memcmp(pixels.data(), striped(kSide, kSide).pixels.data(), pixels.bytes()), 0)
        << "the file was replaced, never written over";
}

TEST(RasterStore, KeepsTheNumbersOfAGlyphAndAnEmptyOne) {
    const storage::TemporaryDirectory folder;
    RasterStore store(folder.path());
    store.save("a", {striped(2, 5), {-1, 7, 1}});
    store.save("space", {{}, {0, -3, 0}});

    const auto a = store.load("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->bitmap.pixels, striped(2, 5).pixels);
    EXPECT_THAT(a->numbers, testing::ElementsAre(-1, 7, 1));
    const auto space = store.load("space");
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->bitmap.empty());
    EXPECT_THAT(space->numbers, testing::ElementsAre(0, -3, 0));
    EXPECT_EQ(store.load("b"), std::nullopt);
}

TEST(RasterStore, PassesOverADamagedFile) {
    const storage::TemporaryDirectory folder;
    RasterStore store(folder.path());
    save(store, "drawing", striped(4, 4));
    const fs::path file = keptFiles(folder.path()).at(0);
    for (const std::uintmax_t length : {fs::file_size(file) - 1, std::uintmax_t{5}, std::uintmax_t{0}}) {
        fs::resize_file(file, length);
        EXPECT_EQ(loaded(store, "drawing", 4, 4), std::nullopt) << length << " bytes";
    }
    save(store, "drawing", striped(4, 4));
    EXPECT_TRUE(loaded(store, "drawing", 4, 4)) << "saved again over it";
}

TEST(RasterStore, PassesOverAFileThatWasKeptForAnotherIdentity) {
    const storage::TemporaryDirectory folder;
    RasterStore store(folder.path());
    save(store, "first", striped(4, 4));
    const fs::path first = keptFiles(folder.path()).at(0);
    save(store, "second", striped(4, 4));
    const fs::path second = keptFiles(folder.path()).at(keptFiles(folder.path()).at(0) == first ? 1 : 0);
    fs::copy_file(first, second, fs::copy_options::overwrite_existing);
    EXPECT_EQ(loaded(store, "second", 4, 4), std::nullopt);
    EXPECT_TRUE(loaded(store, "first", 4, 4));
}

TEST(RasterStore, DropsTheLeastLatelyUsedBeyondItsBudget) {
    const storage::TemporaryDirectory folder;
    // Room for three rasters of 8 by 8 and their headers, but not for four.
    RasterStore store(folder.path(), 3 * (8 * 8 * 4 + 44) + 8, std::chrono::seconds(0));
    std::vector<fs::path> aged;
    const auto savedHoursAgo = [&](const char* identity, int hours) {
        save(store, identity, striped(8, 8));
        for (const fs::path& file : keptFiles(folder.path())) {
            if (std::ranges::count(aged, file) > 0) continue;
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(hours));
            aged.push_back(file);
        }
    };
    savedHoursAgo("first", 3);
    savedHoursAgo("second", 2);
    savedHoursAgo("third", 1);
    ASSERT_TRUE(loaded(store, "first", 8, 8)) << "used just now, so the newest";
    save(store, "fourth", striped(8, 8));

    EXPECT_TRUE(loaded(store, "first", 8, 8));
    EXPECT_TRUE(loaded(store, "fourth", 8, 8));
    EXPECT_EQ(keptFiles(folder.path()).size(), 2U) << "trimmed well below the budget";
}

TEST(RasterStore, ARunTooShortToMeasureTheFolderTrimsItAtItsEnd) {
    const storage::TemporaryDirectory folder;
    {
        RasterStore store(folder.path(), 3 * (8 * 8 * 4 + 44) + 8, std::chrono::hours(1));
        for (const char* identity : {"first", "second", "third", "fourth", "fifth"})
            save(store, identity, striped(8, 8));
        EXPECT_EQ(keptFiles(folder.path()).size(), 5U) << "not measured while the run is young";
    }
    const std::size_t kept = keptFiles(folder.path()).size();
    EXPECT_LE(kept, 3U);
    { const RasterStore onlyReading(folder.path(), 0, std::chrono::hours(1)); }
    EXPECT_EQ(keptFiles(folder.path()).size(), kept) << "a run that saved nothing leaves the folder alone";
}

}  // namespace
}  // namespace lair::render
