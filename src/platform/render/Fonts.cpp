#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/core/Utf8.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Sdl.h"
#include "platform/storage/Files.h"

namespace lair::render {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr long kSimplifiedChineseFace = 2;
constexpr int kEmojiStrike = 109;

constexpr float kMeasuringSize = 1000;
constexpr float kEmojiAdvance = 1.2F;
constexpr float kEmojiAscent = 0.95F;
constexpr char32_t kFirstPictograph = 0x1F000;
constexpr SDL_Color kWhite{255, 255, 255, 255};

/// One advance as kept on disk: the character, with the top bit for bold, and its advance.
struct KeptAdvance {
    std::uint32_t character;
    float advance;
};
constexpr std::uint32_t kBoldBit = 1U << 31;
/// Beyond any character's, as a fraction of the font size.
constexpr float kLargestAdvance = 8;

/// Control characters, joiners and variation selectors.
bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0xFE00 && character <= 0xFE0F);
}

/// The emoji font stores its colours multiplied by their alpha.
Bitmap withStraightAlpha(Bitmap bitmap) {
    for (Color& color : bitmap.pixels) {
        if (color.a == 0 || color.a == 255) continue;
        const auto restore = [&](int value) { return static_cast<std::uint8_t>(std::min(255, value * 255 / color.a)); };
        color = {restore(color.r), restore(color.g), restore(color.b), color.a};
    }
    return bitmap;
}

/// A row of the font engine's colour pixels, blue first and multiplied by their alpha, as pixels of a bitmap, as
/// `withStraightAlpha` would make them. Most pixels are clear or opaque, and four such have only their red and blue
/// swapped, at once.
void straightFromEngine(const std::uint8_t* from, int count, Color* to) {
    static_assert(std::endian::native == std::endian::little, "the channels are swapped as little-endian words");
    using Words = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    const auto one = [&](int at) {
        const std::uint8_t* const pixel = from + std::ptrdiff_t{at} * 4;
        const std::uint8_t alpha = pixel[3];
        const auto restore = [&](int value) {
            return alpha == 0 || alpha == 255 ? static_cast<std::uint8_t>(value)
                                              : static_cast<std::uint8_t>(std::min(255, value * 255 / alpha));
        };
        to[at] = {restore(pixel[2]), restore(pixel[1]), restore(pixel[0]), alpha};
    };
    int at = 0;
    for (; at + 4 <= count; at += 4) {
        Words four;
        std::memcpy(&four, from + std::ptrdiff_t{at} * 4, sizeof four);
        // Nought and full are the alphas that one more turns into a multiple of 256 or into one.
        const auto partial = std::bit_cast<std::array<std::uint64_t, 2>>(((four >> 24) + 1) & 0xfe);
        if ((partial[0] | partial[1]) != 0) {
            for (int next = at; next < at + 4; ++next) one(next);
            continue;
        }
        four = (four & 0xff00ff00) | (four >> 16 & 0xff) | (four & 0xff) << 16;
        std::memcpy(static_cast<void*>(to + at), &four, sizeof four);
    }
    for (; at < count; ++at) one(at);
}

/// The character's alphas, from where it has ink to where it has none.
void trimToInk(GlyphImage& image) {
    const Bitmap& bitmap = image.bitmap;
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right > left) {
        image.alphas = Alphas::ofGlyph(right - left, bottom - top);
        for (int y = 0; y < image.alphas.height; ++y) {
            std::ranges::transform(bitmap.row(top + y) + left, bitmap.row(top + y) + right, image.alphas.row(y),
                                   [](Color color) { return color.a; });
        }
    }
    image.bitmap = {};
    image.left += left;
    image.top += top;
}

}  // namespace

Alphas Alphas::ofGlyph(int width, int height) {
    Alphas alphas{{}, width, height, (width + kBlock - 1) / kBlock * kBlock};
    alphas.values.resize(static_cast<std::size_t>(alphas.stride) * static_cast<std::size_t>(height));
    return alphas;
}

/// One open font file, resized as needed: opening it once for each size would cost megabytes.
class Fonts::Face {
public:
    Face(const char* file, long index) : font_(TTF_OpenFontIndex(file, kEmojiStrike, index), TTF_CloseFont) {
        if (!font_) throw std::runtime_error(std::string("Cannot open the font ") + file);
        TTF_SetFontHinting(font(), TTF_HINTING_LIGHT);
    }

    TTF_Font* font() const { return font_.get(); }

    TTF_Font* sized(float pixels) {
        // Sizes are whole points; at a quarter of the usual resolution a point is a quarter of a pixel.
        constexpr unsigned kQuarterDpi = 72 / 4;
        const int quarters = std::max(4, static_cast<int>(std::lround(pixels * 4)));
        if (std::exchange(quarters_, quarters) != quarters)
            TTF_SetFontSizeDPI(font(), quarters, kQuarterDpi, kQuarterDpi);
        return font();
    }

private:
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
    int quarters_ = 0;
};

/// The colour emoji font, read through the font engine itself: on its way to a surface, the text library decodes
/// each colour glyph twice, and that decoding is most of what drawing one costs.
class Fonts::EmojiFace {
public:
    EmojiFace() {
        if (FT_Init_FreeType(&engine_) != 0) throw std::runtime_error("Cannot start the font engine for emoji");
        if (FT_New_Face(engine_, kEmojiFile, 0, &face_) != 0 ||
            FT_Set_Char_Size(face_, 0, FT_F26Dot6{kEmojiStrike} * 64, 0, 0) != 0) {
            FT_Done_FreeType(engine_);
            throw std::runtime_error(std::string("Cannot open the font ") + kEmojiFile);
        }
    }
    ~EmojiFace() { FT_Done_FreeType(engine_); }
    EmojiFace(const EmojiFace&) = delete;
    EmojiFace& operator=(const EmojiFace&) = delete;

    bool provides(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

    /// The character's colour bitmap, where the font has one for it.
    std::optional<Bitmap> draw(char32_t character) const {
        if (FT_Load_Char(face_, character, FT_LOAD_COLOR) != 0) return std::nullopt;
        const FT_Bitmap& glyph = face_->glyph->bitmap;
        if (glyph.pixel_mode != FT_PIXEL_MODE_BGRA || glyph.width == 0 || glyph.rows == 0) return std::nullopt;
        Bitmap bitmap;
        bitmap.width = static_cast<int>(glyph.width);
        bitmap.height = static_cast<int>(glyph.rows);
        // Row by row through a buffer of its own, which spares clearing the whole bitmap first.
        bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * glyph.rows);
        std::vector<Color> row(glyph.width);
        for (int y = 0; y < bitmap.height; ++y) {
            straightFromEngine(glyph.buffer + std::ptrdiff_t{y} * glyph.pitch, bitmap.width, row.data());
            bitmap.pixels.insert(bitmap.pixels.end(), row.begin(), row.end());
        }
        return bitmap;
    }

private:
    FT_Library engine_ = nullptr;
    FT_Face face_ = nullptr;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start the font engine: ") + TTF_GetError());
}

Fonts::~Fonts() {
    textFaces_ = {};
    emojiText_.reset();
    TTF_Quit();
}

float Fonts::advance(char32_t character, bool bold) {
    auto& known = advances_[bold];
    if (const auto found = known.find(character); found != known.end()) return found->second;
    std::string records;
    const auto keep = [&](char32_t next) {
        const KeptAdvance record{static_cast<std::uint32_t>(next) | (bold ? kBoldBit : 0), measure(next, bold)};
        known.emplace(next, record.advance);
        records.append(reinterpret_cast<const char*>(&record), sizeof record);
    };
    // Numbers change all the time, and a digit not measured yet would cost a later start the opening of its face.
    // While the face is open for one, the other digits of that weight are measured and kept too.
    if (character >= U'0' && character <= U'9') {
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            if (!known.contains(digit)) keep(digit);
        }
    } else {
        keep(character);
    }
    if (!advancesFile_.empty()) storage::appendToFile(advancesFile_, records);
    return known.at(character);
}

float Fonts::measure(char32_t character, bool bold) {
    if (isInvisible(character)) return 0;
    if (isEmoji(character, bold)) return kEmojiAdvance;
    int width = 0;
    TTF_GlyphMetrics32(textFace(bold).sized(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &width);
    return static_cast<float>(width) / kMeasuringSize;
}

GlyphImage Fonts::glyph(char32_t character, bool bold, float pixelSize) {
    if (isInvisible(character)) return {};
    if (isEmoji(character, bold)) {
        std::optional<Bitmap> drawn = emojiFace().draw(character);
        const Bitmap large =
            drawn ? std::move(*drawn)
                  : withStraightAlpha(toBitmap(TTF_RenderGlyph32_Blended(emojiTextFace().font(), character, kWhite)));
        if (large.empty()) return {};
        const int width = std::max(2, static_cast<int>(pixelSize * kEmojiAdvance));
        return {large.resampled(width, std::max(1, width * large.height / large.width)),
                {},
                0,
                -static_cast<int>(std::lround(pixelSize * kEmojiAscent)),
                true};
    }
    TTF_Font* const font = textFace(bold).sized(pixelSize);
    int inkLeft = 0, inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    GlyphImage image{toBitmap(TTF_RenderGlyph32_Blended(font, character, kWhite)),
                     {},
                     std::min(inkLeft, 0),
                     -std::max(inkTop, TTF_FontAscent(font))};
    trimToInk(image);
    return image;
}

Bitmap Fonts::emoji(const std::string& text) {
    // One character, perhaps asking to be shown as an emoji, is its own glyph, where the font has a colour bitmap of
    // it. A sequence such as a flag or a person and a sign, joined, is a glyph of the font's choosing, which takes the
    // text library's shaping; so does whatever else the font has.
    constexpr std::string_view kAsEmoji = "\uFE0F";
    const std::string_view first = utf8::firstCharacter(text);
    if (const std::string_view rest = std::string_view(text).substr(first.size());
        !first.empty() && (rest.empty() || rest == kAsEmoji)) {
        if (std::optional<Bitmap> drawn = emojiFace().draw(utf8::codePoint(first))) return std::move(*drawn);
    }
    return withStraightAlpha(toBitmap(TTF_RenderUTF8_Blended(emojiTextFace().font(), text.c_str(), kWhite)));
}

const std::string& Fonts::identity() {
    if (identity_.empty()) {
        const SDL_version* const engine = TTF_Linked_Version();
        identity_ = fmt::format("fonts {}.{}.{}", engine->major, engine->minor, engine->patch);
        for (const char* file : {kRegularFile, kBoldFile, kEmojiFile}) {
            std::error_code error;
            const auto bytes = std::filesystem::file_size(file, error);
            const auto changed = std::filesystem::last_write_time(file, error).time_since_epoch().count();
            identity_ += fmt::format("\n{} {} {}", file, bytes, changed);
        }
    }
    return identity_;
}

void Fonts::keepAdvancesIn(const RasterStore& store) {
    advancesFile_ = store.fileFor(identity(), ".advances");
    if (!advancesFile_.empty()) readKeptAdvances();
}

void Fonts::readKeptAdvances() {
    const std::string kept = storage::readFile(advancesFile_).value_or("");
    const std::size_t whole = kept.size() / sizeof(KeptAdvance) * sizeof(KeptAdvance);
    // A run that ended while writing a record left a part of it, which would put every later one out of step.
    if (whole != kept.size()) {
        std::error_code error;
        std::filesystem::resize_file(advancesFile_, whole, error);
        if (error) advancesFile_.clear();
    }
    for (std::size_t at = 0; at < whole; at += sizeof(KeptAdvance)) {
        KeptAdvance record{};
        std::memcpy(&record, kept.data() + at, sizeof record);
        if (!(record.advance >= 0 && record.advance <= kLargestAdvance)) continue;
        const bool bold = (record.character & kBoldBit) != 0;
        advances_[bold].emplace(static_cast<char32_t>(record.character & ~kBoldBit), record.advance);
    }
}

Fonts::Face& Fonts::textFace(bool bold) {
    auto& face = textFaces_[bold];
    if (!face) face = std::make_unique<Face>(bold ? kBoldFile : kRegularFile, kSimplifiedChineseFace);
    return *face;
}

const Fonts::EmojiFace& Fonts::emojiFace() {
    if (!emojiFace_) emojiFace_ = std::make_unique<EmojiFace>();
    return *emojiFace_;
}

Fonts::Face& Fonts::emojiTextFace() {
    if (!emojiText_) emojiText_ = std::make_unique<Face>(kEmojiFile, 0);
    return *emojiText_;
}

bool Fonts::isEmoji(char32_t character, bool bold) {
    // Asking the weight that draws the character spares opening the other one, when only it is needed.
    if (character < kFirstPictograph && TTF_GlyphIsProvided32(textFace(bold).font(), character)) return false;
    return emojiFace().provides(character);
}

}  // namespace lair::render
