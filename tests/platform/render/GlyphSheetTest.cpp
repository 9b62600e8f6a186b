// Area: platform
#include <gmock/gmock.h>

#include "platform/render/GlyphSheet.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::render {
namespace {

namespace fs = std::filesystem;

// Checks that glyph images written to a sheet file come back unchanged in a later run, and that a
// damaged or overgrown file costs no more than it must. The helpers build images with recognisable
// contents and compare a found view with them row by row. A later run is played by opening a
// second sheet on the same path, since opening is when the file is read, cut back to its last good
// record or deleted.
GlyphImage white(int width, int height, int left, int top) {
    GlyphImage image{{}, Alphas::ofGlyph(width, height), left, top, false};
    for (int y = 0; y < height; ++y) {
        // As 37 is odd, 256 pixels in a row all get different values: pixel 7 gives 259, kept as
        // 3. A shifted or swapped row therefore shows.
        for (int x = 0; x < width; ++x) image.alphas.row(y)[x] = static_cast<std::uint8_t>((y * width + x) * 37);
    }
    return image;
}

GlyphImage coloured() {
    GlyphImage image{Bitmap(2, 1), {}, 0, -11, true};
    // Channels that differ within a pixel, and one alpha below 255, reveal a changed channel order
    // or a lost alpha.
    image.bitmap.pixels = {{10, 20, 30, 255}, {200, 100, 50, 128}};
    return image;
}

void expectSame(const GlyphView* found, const GlyphImage& kept) {
    // Leaves only this helper when nothing was found, so a test that goes on to use the found
    // outline asserts for itself first.
    ASSERT_TRUE(found);
    const GlyphView expected = GlyphView::of(kept);
    EXPECT_EQ(found->left, kept.left);
    EXPECT_EQ(found->top, kept.top);
    EXPECT_EQ(found->coloured, kept.coloured);
    // Fatal, because the rows compared below would be read past their end if the sizes differed.
    ASSERT_EQ(found->width, expected.width);
    ASSERT_EQ(found->height, expected.height);
    // A coloured glyph takes a whole Color for each pixel, any other a single byte of coverage.
    const auto rowBytes = static_cast<std::size_t>(expected.width) * (kept.coloured ? sizeof(Color) : 1);
    for (int y = 0; y < expected.height; ++y) {
        EXPECT_EQ(std::memcmp(found->row(y), expected.row(y), rowBytes), 0) << "row " << y;
    }
}

/// The character found, or null.
const GlyphView* body(const std::optional<KeptShapes>& found) {
    // Points into the caller's optional: given a temporary, the pointer lasts only to the end of
    // the full expression, which is enough for expectSame.
    return found ? &found->body : nullptr;
}

TEST(GlyphSheet, GivesBackWhatEarlierRunsKeptBySizeAndWeight) {
    const storage::TemporaryDirectory folder;
    const fs::path file = folder.path() / "sheet";
    const GlyphImage a = white(3, 4, 1, -9), bold = white(4, 4, 0, -9), blank{};
    const GlyphImage outline = white(7, 8, -1, -11), boldOutline = white(9, 7, -2, -10);
    {
        GlyphSheet sheet(file);
        EXPECT_FALSE(sheet.find(U'A', false, 9.5F));
        sheet.keep(U'A', false, 9.5F, {a, outline});
        sheet.keep(U'A', true, 9.5F, {bold, boldOutline});
        sheet.keep(U'😀', false, 9.5F, {coloured(), {}});
        sheet.keep(U' ', false, 9.5F, {blank, {}});
        expectSame(body(sheet.find(U'A', false, 9.5F)), a);
    }
    // Has nothing but the file to go by, unlike the find just above, which asked the sheet that
    // kept the glyph.
    const GlyphSheet sheet(file);
    const auto found = sheet.find(U'A', false, 9.5F);
    ASSERT_TRUE(found);
    expectSame(body(found), a);
    expectSame(&found->outline, outline);
    const auto foundBold = sheet.find(U'A', true, 9.5F);
    ASSERT_TRUE(foundBold);
    expectSame(body(foundBold), bold);
    expectSame(&foundBold->outline, boldOutline);
    const auto emoji = sheet.find(U'😀', false, 9.5F);
    ASSERT_TRUE(emoji);
    expectSame(body(emoji), coloured());
    EXPECT_TRUE(emoji->outline.empty());
    expectSame(body(sheet.find(U' ', false, 9.5F)), blank);
    EXPECT_FALSE(sheet.find(U'A', false, 10.0F)) << "another size";

    // Without a path the sheet accepts a glyph but does not find it again, even within the same
    // run.
    GlyphSheet nowhere({});
    nowhere.keep(U'A', false, 9.5F, {a, outline});
    EXPECT_FALSE(nowhere.find(U'A', false, 9.5F));
}

TEST(GlyphSheet, DropsWhatCannotBeReadAndStartsAfreshBeyondItsBudget) {
    const storage::TemporaryDirectory folder;
    const fs::path file = folder.path() / "sheet";
    const GlyphImage a = white(3, 4, 1, -9);
    // The temporary sheet is gone at the end of the statement, leaving a file that holds exactly
    // one record.
    GlyphSheet(file).keep(U'A', false, 9.5F, {a, white(5, 6, 0, -10)});
    const auto whole = fs::file_size(file);

    // A record cut short, as a run that ends while writing leaves it, and three that no run would write: one of
    // unknown flags, one placed as far left as a number goes, and one whose character was damaged into another.
    const std::string record = storage::readFile(file).value();
    std::string farLeft = record;
    // The length is given because the bytes begin with zeros, at which a plain C string would end.
    farLeft.replace(12, 4, "\0\0\0\x80", 4);
    std::string renamed = record;
    renamed[0] = 'B';
    for (const std::string& tail : {record.substr(0, record.size() - 1), std::string(40, '\xff'), farLeft, renamed}) {
        storage::appendToFile(file, tail);
        GlyphSheet sheet(file);
        // The bad tail is already cut off by opening the sheet, before anything is looked up or
        // kept.
        EXPECT_EQ(fs::file_size(file), whole);
        expectSame(body(sheet.find(U'A', false, 9.5F)), a);
        EXPECT_FALSE(sheet.find(U'B', false, 9.5F));
        sheet.keep(U'B', false, 9.5F, {a, {}});
        // Added after the part dropped, so found by the next run.
        expectSame(body(GlyphSheet(file).find(U'B', false, 9.5F)), a);
        // Takes B off again, so that each tail follows the same single good record.
        fs::resize_file(file, whole);
    }

    // Together with the record already there this is more than the budget, so the good A goes with
    // the file.
    storage::appendToFile(file, std::string(GlyphSheet::kBudgetBytes, '\0'));
    EXPECT_FALSE(GlyphSheet(file).find(U'A', false, 9.5F));
    EXPECT_FALSE(fs::exists(file));
}

TEST(GlyphSheet, KeepsNoMoreInARunThatTakesItPastItsBudget) {
    const storage::TemporaryDirectory folder;
    const fs::path file = folder.path() / "sheet";
    // Just under a quarter of the budget each, with the outline: the fifth takes it past.
    const GlyphImage large = white(724, 724, 0, -700), outline = white(724, 724, 0, -700);
    GlyphSheet sheet(file);
    // Each record holds 2 * 724 * 724 = 1,048,352 bytes of coverage. E starts while the file is
    // still under the budget and is kept whole; F starts beyond it and is not kept.
    for (char32_t character = U'A'; character <= U'F'; ++character) sheet.keep(character, false, 500, {large, outline});
    EXPECT_TRUE(sheet.find(U'E', false, 500));
    EXPECT_FALSE(sheet.find(U'F', false, 500));
    EXPECT_GT(fs::file_size(file), GlyphSheet::kBudgetBytes);
    EXPECT_FALSE(GlyphSheet(file).find(U'A', false, 500)) << "the next start begins afresh";
}

}  // namespace
}  // namespace lair::render
