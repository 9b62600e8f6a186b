// Area: platform
#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include "platform/render/Fonts.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Sdl.h"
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

/// An emoji as the text library draws it, with its colours no longer multiplied by their alpha.
Bitmap drawnByTheTextLibrary(const std::string& emoji) {
    EXPECT_EQ(TTF_Init(), 0);
    TTF_Font* const font = TTF_OpenFontIndex("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109, 0);
    EXPECT_TRUE(font);
    Bitmap bitmap = toBitmap(TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255}));
    TTF_CloseFont(font);
    TTF_Quit();
    for (Color& color : bitmap.pixels) {
        if (color.a == 0) continue;
        const auto straight = [&](int value) {
            return static_cast<std::uint8_t>(std::min(255, value * 255 / color.a));
        };
        color = {straight(color.r), straight(color.g), straight(color.b), color.a};
    }
    return bitmap;
}

TEST(Fonts, DrawsEachEmojiAsTheTextLibraryDoes) {
    Fonts fonts;
    // Alone, asked to be shown as emoji, outside the pictographs' plane, and a character that the font lacks;
    // sequences that the font joins into one glyph (a person and a sign, a family, a flag, a skin tone, a keycap, a
    // flag of tags), and some that it does not (a joiner left over, a letter before an emoji, a flag of no country).
    for (const std::string emoji : {"🐉", "🪙", "⚔️", "⚡", "🛡️", "A", "🧝‍♂️", "👨‍👩‍👧",
                                    "🇨🇳", "🏳️‍🌈", "❤️‍🔥", "👍🏽", "1️⃣",
                                    "🏴󠁧󠁢󠁳󠁣󠁴󠁿", "🧑‍💻", "🧝‍", "‍🧝", "A🐉", "🇦🇦"}) {
        const Bitmap expected = drawnByTheTextLibrary(emoji);
        const Bitmap drawn = fonts.emoji(emoji);
        ASSERT_FALSE(drawn.empty()) << emoji;
        EXPECT_EQ(drawn.width, expected.width) << emoji;
        EXPECT_EQ(drawn.height, expected.height) << emoji;
        EXPECT_TRUE(drawn.pixels == expected.pixels) << emoji;
    }
    // An art table's row may leave the emoji out.
    EXPECT_TRUE(fonts.emoji("").empty());
}

}  // namespace
}  // namespace lair::render
