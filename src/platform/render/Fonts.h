#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Bitmap.h"

namespace lair::render {

/// White of these alphas, row by row, `stride` apart.
struct Alphas {
    /// Rows of a glyph are padded with clear alphas to a whole number of this many, which are worked on at once.
    static constexpr int kBlock = 16;

    std::vector<std::uint8_t> values;
    int width = 0;
    int height = 0;
    int stride = 0;

    /// Clear, with each row padded to whole blocks.
    static Alphas ofGlyph(int width, int height);

    std::uint8_t* row(int y) { return values.data() + std::ptrdiff_t{y} * stride; }
    const std::uint8_t* row(int y) const { return values.data() + std::ptrdiff_t{y} * stride; }
};

/// The pixels of one character, placed from the pen's position on the baseline.
struct GlyphImage {
    Bitmap bitmap;  ///< An emoji's colours.
    Alphas alphas;  ///< Any other glyph's, which is white, to be tinted; its rows padded to whole blocks.
    int left = 0;
    int top = 0;
    bool coloured = false;  ///< An emoji.

    bool empty() const { return coloured ? bitmap.empty() : alphas.width == 0 || alphas.height == 0; }
};

/// The pixels of one character wherever they are held, rows `stride` bytes apart: one alpha each, or an emoji's four
/// channels in the bitmap's order.
struct GlyphView {
    const std::uint8_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool coloured = false;

    static GlyphView of(const GlyphImage& image);
    bool empty() const { return width == 0 || height == 0; }
    const std::uint8_t* row(int y) const { return pixels + y * stride; }
    /// An emoji's pixels in memory of their own.
    Bitmap bitmap() const;
};

/// The installed typefaces: Chinese and Latin text in two weights, with colour emoji for whatever they lack. Each is
/// opened when first needed; a missing one throws `std::runtime_error`.
class RasterStore;

class Fonts {
public:
    /// Both as fractions of the font size. Chinese characters sit in the middle of the line.
    static constexpr float kLineHeight = 1.3F;
    static constexpr float kBaseline = 1.03F;

    Fonts();
    ~Fonts();

    /// As a fraction of the font size, so that a line is equally long at every window size.
    float advance(char32_t character, bool bold);
    GlyphImage glyph(char32_t character, bool bold, float pixelSize);
    /// One emoji, which may be a joined sequence, in the one size that the font has.
    Bitmap emoji(const std::string& text);
    /// Which font files, in which versions, and the engine that draws them: what changes when a glyph may.
    const std::string& identity();
    /// Keeps the advances measured in a file of the store, and reads those of earlier runs from it.
    void keepAdvancesIn(const RasterStore& store);

private:
    class Face;
    class EmojiFace;

    Face& textFace(bool bold);
    EmojiFace& emojiFace();
    Face& emojiTextFace();
    /// Whether the character is one that the text face of that weight lacks and the emoji font has.
    bool isEmoji(char32_t character, bool bold);

    std::array<std::unique_ptr<Face>, 2> textFaces_;
    std::unique_ptr<EmojiFace> emojiFace_;
    /// The same font, opened by the text library, for joined sequences and for any glyph that is not a colour bitmap.
    std::unique_ptr<Face> emojiText_;
    float measure(char32_t character, bool bold);
    void readKeptAdvances();

    std::array<std::unordered_map<char32_t, float>, 2> advances_;
    std::string identity_;
    std::filesystem::path advancesFile_;  ///< Empty when none are kept.
};

}  // namespace lair::render
