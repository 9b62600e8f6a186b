// Area: platform
#include <gmock/gmock.h>

#include "platform/render/Fonts.h"
#include "platform/render/RasterStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

TEST(Fonts, ReadsTheAdvancesKeptByEarlierRunsAndDropsAPartOfOne) {
    const storage::TemporaryDirectory folder;
    const RasterStore store(folder.path());
    float a = 0;
    {
        Fonts fonts;
        fonts.keepAdvancesIn(store);
        a = fonts.advance(U'A', false);
        EXPECT_GT(a, 0);
        EXPECT_EQ(fonts.advance(U'A', false), a) << "measured once";
    }
    const fs::path file = fs::directory_iterator(folder.path())->path();
    EXPECT_EQ(fs::file_size(file), 8U);
    // A record that no font would measure, for bold Z, and the start of another.
    const float made = 4.5F;
    std::string records("Z\0\0\x80", 4);
    records.append(reinterpret_cast<const char*>(&made), sizeof made);
    storage::appendToFile(file, records + "Y");

    for (int run = 0; run < 2; ++run) {
        Fonts fonts;
        fonts.keepAdvancesIn(store);
        EXPECT_EQ(fonts.advance(U'Z', true), made);
        EXPECT_EQ(fonts.advance(U'A', false), a);
        EXPECT_GT(fonts.advance(U'Y', false), 0) << "measured the first time, read the second";
        EXPECT_LT(fonts.advance(U'Y', false), 1);
    }
    EXPECT_EQ(fs::file_size(file), 24U) << "the part dropped";
}

TEST(Fonts, MeasuresAndKeepsEveryDigitOfAWeightOnceOneIsAsked) {
    const storage::TemporaryDirectory folder;
    const RasterStore store(folder.path());
    {
        Fonts fonts;
        fonts.keepAdvancesIn(store);
        fonts.advance(U'3', true);
        fonts.advance(U'7', true);
    }
    const fs::path file = fs::directory_iterator(folder.path())->path();
    EXPECT_EQ(fs::file_size(file), 10 * 8U) << "ten digits, each once";
    Fonts fonts;
    fonts.keepAdvancesIn(store);
    EXPECT_GT(fonts.advance(U'9', true), 0);
    EXPECT_EQ(fs::file_size(file), 10 * 8U) << "read, not measured";
    fonts.advance(U'9', false);
    EXPECT_EQ(fs::file_size(file), 20 * 8U) << "the other weight's";
}

}  // namespace
}  // namespace lair::render
