// Area: platform
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "platform/render/RasterStore.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

// Exercises a folder that keeps rasters between runs: finding them by identity and size, passing
// over damaged files, trimming to a budget, and packing the small ones together. A run is the
// lifetime of one store, so many tests close a block to make the store do its closing work, then
// open another on the same folder. Files are aged, cut, copied or removed between runs to decide
// what the next store can find. The helpers save patterned bitmaps and turn what is found into
// values that can be compared.
Bitmap striped(int width, int height) {
    Bitmap bitmap(width, height);
    for (std::size_t n = 0; n < bitmap.pixels.size(); ++n) {
        // Red and blue wrap at 256 at different paces, so neighbours differ: pixel 40 has red 40
        // and blue 280 - 256 = 24.
        bitmap.pixels[n] = {static_cast<std::uint8_t>(n), 0x20, static_cast<std::uint8_t>(n * 7), 0x80};
    }
    return bitmap;
}

/// A picture's raster as the store gives it, with the number kept with it.
std::optional<std::pair<Bitmap, std::int32_t>> loaded(RasterStore& store, std::string_view identity, int width,
                                                      int height) {
    auto entry = store.open(identity, width, height);
    // Missing, damaged and wrongly sized rasters all come out as the same empty result.
    if (!entry) return std::nullopt;
    // Taking the pixels leaves the entry's numbers readable, as they are asked for afterwards.
    const Pixels pixels = entry->take();
    Bitmap bitmap(pixels.width(), pixels.height());
    // Copied out, so the result depends on neither the entry nor the store.
    std::memcpy(bitmap.pixels.data(), pixels.data(), pixels.bytes());
    return std::pair(bitmap, entry->numbers()[0]);
}

// Puts the number first of the three kept with a raster, the one that loaded() gives back. The row
// length is passed in bytes, 4 for each pixel, as a Bitmap has no gap between its rows.
void save(RasterStore& store, std::string_view identity, const Bitmap& bitmap, std::int32_t number = 0) {
    store.save(identity, bitmap.width, bitmap.height, reinterpret_cast<const std::byte*>(bitmap.pixels.data()),
               std::ptrdiff_t{bitmap.width} * 4, {number, 0, 0});
}

// The order is whatever the file system gives, so a test that needs a certain file must have only
// one or tell them apart by path.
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

    // Opened while the first store is still alive: a saved raster can be found without waiting for
    // the run to end.
    RasterStore later(folder / "rasters");
    const auto kept = loaded(later, "drawing", 3, 2);
    ASSERT_TRUE(kept) << "a later run finds it";
    EXPECT_EQ(kept->first.pixels, striped(3, 2).pixels);
    EXPECT_EQ(kept->second, 7);
    // The empty bitmap stands in when nothing is found, so the check fails instead of reading an
    // empty optional.
    EXPECT_EQ(loaded(later, "tall", 5, 70).value_or(std::pair(Bitmap(), 0)).first.pixels, striped(5, 70).pixels);
    EXPECT_EQ(loaded(store, "drawing ", 3, 2), std::nullopt);
    // Has the same six pixels in all as 3 by 2, so a check of the byte count alone would let it
    // through.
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
    // Taken before the second save, so these pixels must stay as they were while their file is
    // replaced and then removed.
    const Pixels pixels = entry->take();
    Bitmap other = striped(kSide, kSide);
    // One changed pixel tells the two rasters apart; the pattern has {4, 0x20, 28, 0x80} there.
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
    // Kept and loaded by identity alone, without a size from the caller: the bitmap's size comes
    // back with it.
    store.save("a", {striped(2, 5), {-1, 7, 1}});
    // A glyph without pixels, such as a space, is still found and brings its numbers, unlike "b",
    // which was not kept.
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
    // The lengths are worked out before the first cut, and each is shorter than the last. With a
    // header of 44 bytes and 64 of pixels, the first loses one byte of the pixels and the second
    // breaks off within the header.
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
    // Listed in no certain order, so the second file is whichever of the two is not the first.
    const fs::path second = keptFiles(folder.path()).at(keptFiles(folder.path()).at(0) == first ? 1 : 0);
    // Both rasters have the same size and pixels, so only what the file says of its identity can
    // show that it is in the wrong place.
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
            // Passes over files that already have their time, so only the one just saved is aged.
            if (std::ranges::count(aged, file) > 0) continue;
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(hours));
            aged.push_back(file);
        }
    };
    savedHoursAgo("first", 3);
    savedHoursAgo("second", 2);
    savedHoursAgo("third", 1);
    // Reading renews the file's time. Without that, "first" would be the oldest, at three hours,
    // and the first to go.
    ASSERT_TRUE(loaded(store, "first", 8, 8)) << "used just now, so the newest";
    save(store, "fourth", striped(8, 8));

    EXPECT_TRUE(loaded(store, "first", 8, 8));
    EXPECT_TRUE(loaded(store, "fourth", 8, 8));
    // "second" and "third" are gone, though dropping one would have been enough: the two left take
    // 600 of the 908 bytes.
    EXPECT_EQ(keptFiles(folder.path()).size(), 2U) << "trimmed well below the budget";
}

TEST(RasterStore, ARunTooShortToMeasureTheFolderTrimsItAtItsEnd) {
    const storage::TemporaryDirectory folder;
    {
        // The wait of an hour outlasts this run, so its 1500 bytes go beyond the budget until the
        // store is destroyed.
        RasterStore store(folder.path(), 3 * (8 * 8 * 4 + 44) + 8, std::chrono::hours(1));
        for (const char* identity : {"first", "second", "third", "fourth", "fifth"})
            save(store, identity, striped(8, 8));
        EXPECT_EQ(keptFiles(folder.path()).size(), 5U) << "not measured while the run is young";
    }
    const std::size_t kept = keptFiles(folder.path()).size();
    EXPECT_LE(kept, 3U);
    { const RasterStore onlyReading(folder.path(), 0, std::chrono::hours(1)); }
    // That run had a budget of 0, so trimming would have emptied the folder.
    EXPECT_EQ(keptFiles(folder.path()).size(), kept) << "a run that saved nothing leaves the folder alone";
}

TEST(RasterStore, CountsAndTrimsWhatARunLeftHalfWritten) {
    const storage::TemporaryDirectory folder;
    // Left an hour ago by runs that ended while writing a raster and a pack, and a file that is none of the store's.
    const std::vector<fs::path> leftovers{folder.path() / "0123.raster.partial",
                                          folder.path() / "4567.pack.99.pack.partial"};
    const fs::path other = folder.path() / "notes.partial";
    for (const fs::path& file : {leftovers[0], leftovers[1], other}) {
        // The stream is a temporary, closed before the time is set; a later write would make the
        // file new again.
        std::ofstream(file) << std::string(4096, '#');
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    RasterStore store(folder.path(), 3 * (8 * 8 * 4 + 44) + 8, std::chrono::seconds(0));
    // Saving sets off the measuring. Either leftover alone, at 4096 bytes, is beyond the budget of
    // 908, so both must be counted and both must go.
    save(store, "first", striped(8, 8));
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(loaded(store, "first", 8, 8));
}

std::vector<fs::path> keptFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files = keptFiles(folder);
    // Looks at the last extension only, so a half-written "x.pack.partial" does not count as a
    // pack.
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    return files;
}

/// The pixels and the number kept under a picture's identity.
std::optional<std::pair<std::vector<Color>, std::int32_t>> keptAs(RasterStore& store, std::string_view identity,
                                                                  int width, int height) {
    auto kept = loaded(store, identity, width, height);
    if (!kept) return std::nullopt;
    return std::pair(kept->first.pixels, kept->second);
}

/// A run that saves two small rasters, a glyph's and a large one, and the pack that it leaves.
fs::path packedRun(const fs::path& folder) {
    {
        // The block matters: the pack is written when the store is destroyed. The order of the
        // saves matters too, as the entries are packed in the order of use and a later test
        // computes offsets from it.
        RasterStore store(folder);
        save(store, "first", striped(4, 3), 1);
        store.save("glyph", {striped(2, 5), {-1, 7, 1}});
        save(store, "second", striped(6, 2), 2);
        save(store, "large", striped(200, 200));
    }
    const auto packs = keptFiles(folder, ".pack");
    // Callers assert that the path is not empty, which also catches a run that left several packs.
    return packs.size() == 1 ? packs[0] : fs::path();
}

TEST(RasterStore, KeepsTheSmallRastersThatARunUsedTogetherForTheNext) {
    const storage::TemporaryDirectory folder;
    const fs::path pack = packedRun(folder.path());
    ASSERT_FALSE(pack.empty());
    // With the rasters' own files gone, whatever is still found must come from the pack.
    for (const fs::path& file : keptFiles(folder.path(), ".raster")) fs::remove(file);

    // Declared outside the block so that the entry outlives the store it was opened from.
    std::optional<RasterStore::Entry> taken;
    {
        RasterStore later(folder.path());
        EXPECT_EQ(keptAs(later, "first", 4, 3), std::pair(striped(4, 3).pixels, 1));
        EXPECT_EQ(keptAs(later, "second", 6, 2), std::pair(striped(6, 2).pixels, 2));
        const auto glyph = later.load("glyph");
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->bitmap.pixels, striped(2, 5).pixels);
        EXPECT_THAT(glyph->numbers, testing::ElementsAre(-1, 7, 1));
        EXPECT_EQ(loaded(later, "second", 2, 6), std::nullopt) << "only at the size it was kept at";
        EXPECT_EQ(loaded(later, "large", 200, 200), std::nullopt) << "a large one is read from its own file only";
        taken = later.open("second", 6, 2);
    }
    fs::remove(pack);
    ASSERT_TRUE(taken);
    // Taken only now, with the store closed and the pack removed, so the entry itself must keep
    // the bytes reachable.
    const Pixels pixels = taken->take();
    EXPECT_EQ(std::memcmp(pixels.data(), striped(6, 2).pixels.data(), pixels.bytes()), 0)
        << "pixels from the pack outlive the store and the file";
}

TEST(RasterStore, WritesThePackAgainOnlyWhenMuchOfWhatARunUsedWasNotInIt) {
    const storage::TemporaryDirectory folder;
    const fs::path pack = packedRun(folder.path());
    ASSERT_FALSE(pack.empty());
    const auto written = fs::last_write_time(pack);
    // Set back by a minute, so that a pack written again shows by its time even where the clock of
    // the file system is coarse.
    fs::last_write_time(pack, written - std::chrono::minutes(1));
    {
        RasterStore later(folder.path());
        EXPECT_TRUE(loaded(later, "first", 4, 3));
        EXPECT_TRUE(loaded(later, "second", 6, 2));
    }
    // The glyph went unused in that run, and this alone is no reason to write the pack again.
    EXPECT_EQ(fs::last_write_time(pack), written - std::chrono::minutes(1)) << "all found in it";
    {
        // Of the two rasters used here only "first" is in the pack, so half is missing and the
        // pack is written anew.
        RasterStore later(folder.path());
        EXPECT_TRUE(loaded(later, "first", 4, 3));
        save(later, "new", striped(3, 3), 3);
    }
    for (const fs::path& file : keptFiles(folder.path(), ".raster")) fs::remove(file);
    RasterStore last(folder.path());
    EXPECT_EQ(keptAs(last, "new", 3, 3), std::pair(striped(3, 3).pixels, 3));
    EXPECT_TRUE(loaded(last, "first", 4, 3));
    // The new pack holds what the last run used and is not added to the old one, so "second" went
    // with its own file.
    EXPECT_EQ(loaded(last, "second", 6, 2), std::nullopt) << "the last run did not use it";
}

TEST(RasterStore, PassesOverWhatIsDamagedInThePack) {
    // The entries are packed in the order they were used: "first" (4 by 3), the glyph, then "second", each after a
    // header of 44 bytes.
    constexpr std::uintmax_t kFirstEntry = 8;
    // This comes to 8 + 44 + 48 = 100, where the glyph begins. It is the second entry in the pack,
    // not the raster named "second", which is the third.
    constexpr std::uintmax_t kSecondEntry = kFirstEntry + 44 + std::uintmax_t{4} * 3 * 4;
    // A way to spoil a pack, with what a later run should still find once the rasters' own files
    // are gone.
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> done;
        bool firstFound;
        bool secondFound;
    };
    const auto garbled = [](std::uintmax_t at) {
        // Captures the offset by value, because the closure runs after garbled has returned.
        return [at](const fs::path& pack) {
            // Opened for reading as well, since opening for output alone would empty the file.
            std::fstream file(pack, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(at));
            file.put('#');
        };
    };
    // Entries are read from the front up to the first bad one. Damage to the glyph's mark
    // therefore loses "second" behind it but spares "first", while damage at the front loses both.
    const std::vector<Damage> damages{
        {"cut short in its last entry", [](const fs::path& pack) { fs::resize_file(pack, fs::file_size(pack) - 1); },
         true, false},
        {"the glyph's mark, which ends what can be read", garbled(kSecondEntry), true, false},
        {"the first entry's mark", garbled(kFirstEntry), false, false},
        {"the pack's own mark", garbled(0), false, false},
        {"nothing left but its mark", [](const fs::path& pack) { fs::resize_file(pack, 8); }, false, false},
    };
    for (const Damage& damage : damages) {
        // Each damage gets a folder and a pack of its own, so none adds to another.
        const storage::TemporaryDirectory folder;
        const fs::path pack = packedRun(folder.path());
        ASSERT_FALSE(pack.empty());
        damage.done(pack);
        // Listed before "third" is saved, so the removal below spares that raster's file.
        std::vector<fs::path> own = keptFiles(folder.path(), ".raster");
        RasterStore later(folder.path());
        // Kept in its own file still, which serves when the pack cannot.
        save(later, "third", striped(2, 2));
        // Removed only after the store was opened on the damaged pack, leaving "first" and
        // "second" nowhere else to be found.
        for (const fs::path& file : own) fs::remove(file);
        EXPECT_EQ(loaded(later, "first", 4, 3).has_value(), damage.firstFound) << damage.what;
        EXPECT_EQ(loaded(later, "second", 6, 2).has_value(), damage.secondFound) << damage.what;
        EXPECT_TRUE(loaded(later, "third", 2, 2)) << damage.what;
    }
}

}  // namespace
}  // namespace lair::render
