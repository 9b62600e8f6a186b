#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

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

/// The big-endian numbers of a font table. A read past its end gives nought and marks the table broken.
class FontTable {
public:
    explicit FontTable(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::uint16_t u16(std::size_t at) const {
        if (at + 2 > bytes_.size()) {
            broken_ = true;
            return 0;
        }
        return static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }
    std::uint32_t u32(std::size_t at) const { return std::uint32_t{u16(at)} << 16 | u16(at + 2); }
    bool broken() const { return broken_; }

private:
    std::vector<std::uint8_t> bytes_;
    mutable bool broken_ = false;
};

/// Where a glyph stands in a coverage table, if it is there.
std::optional<std::size_t> coverageIndex(const FontTable& table, std::size_t coverage, FT_UInt glyph) {
    const std::uint16_t format = table.u16(coverage);
    const std::uint16_t count = table.u16(coverage + 2);
    for (std::size_t i = 0; i < count && !table.broken(); ++i) {
        if (format == 1 && table.u16(coverage + 4 + 2 * i) == glyph) return i;
        if (format == 2) {
            const std::size_t range = coverage + 4 + 6 * i;
            const std::uint16_t first = table.u16(range), last = table.u16(range + 2);
            if (glyph >= first && glyph <= last) return table.u16(range + 4) + (glyph - first);
        }
    }
    return std::nullopt;
}

/// Where the coverage of the first glyph that a substitution reads lies, from the start of the table.
std::optional<std::size_t> firstCoverage(const FontTable& table, std::size_t subtable, std::uint16_t type) {
    const std::uint16_t format = table.u16(subtable);
    if (type == 5 && format == 3) return subtable + table.u16(subtable + 6);
    if (type == 6 && format == 3) {
        const std::uint16_t backtrack = table.u16(subtable + 2);
        return subtable + table.u16(subtable + 6 + 2 * std::size_t{backtrack});
    }
    if (type >= 1 && type <= 8 && type != 7) return subtable + table.u16(subtable + 2);
    return std::nullopt;
}

/// Joins the glyphs that a ligature subtable joins, at one place. Whether it did.
bool joinAt(const FontTable& table, std::size_t subtable, std::vector<FT_UInt>& glyphs, std::size_t at) {
    if (table.u16(subtable) != 1) return false;
    const auto index = coverageIndex(table, subtable + table.u16(subtable + 2), glyphs[at]);
    if (!index || *index >= table.u16(subtable + 4)) return false;
    const std::size_t set = subtable + table.u16(subtable + 6 + 2 * *index);
    for (std::size_t i = 0, count = table.u16(set); i < count && !table.broken(); ++i) {
        const std::size_t ligature = set + table.u16(set + 2 + 2 * i);
        const std::size_t components = table.u16(ligature + 2);
        if (components == 0 || at + components > glyphs.size()) continue;
        bool matches = true;
        for (std::size_t k = 1; k < components && matches; ++k)
            matches = table.u16(ligature + 4 + 2 * (k - 1)) == glyphs[at + k];
        if (!matches) continue;
        glyphs[at] = table.u16(ligature);
        glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     glyphs.begin() + static_cast<std::ptrdiff_t>(at + components));
        return true;
    }
    return false;
}

/// The glyphs after the substitutions that the font makes by default, for a font whose only feature composes
/// characters. Nothing where a substitution other than a plain ligature may read one of them, or the table is not
/// what is expected: the text library's shaping follows every rule.
std::optional<std::vector<FT_UInt>> substituted(const FontTable& table, std::vector<FT_UInt> glyphs) {
    if (table.u16(0) != 1) return std::nullopt;
    const std::size_t features = table.u16(6);
    const std::size_t lookups = table.u16(8);
    std::set<std::uint16_t> used;
    for (std::size_t i = 0, count = table.u16(features); i < count && !table.broken(); ++i) {
        const std::size_t record = features + 2 + 6 * i;
        if (table.u32(record) != FT_MAKE_TAG('c', 'c', 'm', 'p')) return std::nullopt;
        const std::size_t feature = features + table.u16(record + 4);
        for (std::size_t k = 0, indices = table.u16(feature + 2); k < indices; ++k)
            used.insert(table.u16(feature + 4 + 2 * k));
    }
    // The lookups of one feature apply in their order in the list, each from the first glyph to the last.
    for (const std::uint16_t index : used) {
        if (index >= table.u16(lookups)) return std::nullopt;
        const std::size_t lookup = lookups + table.u16(lookups + 2 + 2 * std::size_t{index});
        const std::uint16_t type = table.u16(lookup);
        const std::uint16_t flags = table.u16(lookup + 2);
        std::vector<std::pair<std::size_t, std::uint16_t>> subtables;
        for (std::size_t i = 0, count = table.u16(lookup + 4); i < count; ++i) {
            const std::size_t subtable = lookup + table.u16(lookup + 6 + 2 * i);
            if (type == 7) {
                subtables.emplace_back(subtable + table.u32(subtable + 4), table.u16(subtable + 2));
            } else {
                subtables.emplace_back(subtable, type);
            }
        }
        for (const auto& [subtable, kind] : subtables) {
            if (kind == 4 && flags == 0) continue;
            const auto coverage = firstCoverage(table, subtable, kind);
            if (!coverage) return std::nullopt;
            for (const FT_UInt glyph : glyphs) {
                if (coverageIndex(table, *coverage, glyph)) return std::nullopt;
            }
        }
        for (std::size_t at = 0; at < glyphs.size(); ++at) {
            for (const auto& [subtable, kind] : subtables) {
                if (kind == 4 && flags == 0 && joinAt(table, subtable, glyphs, at)) break;
            }
        }
    }
    if (table.broken()) return std::nullopt;
    return glyphs;
}

}  // namespace

GlyphView GlyphView::of(const GlyphImage& image) {
    if (image.coloured) {
        const Bitmap& bitmap = image.bitmap;
        return {reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()),
                std::ptrdiff_t{bitmap.width} * static_cast<std::ptrdiff_t>(sizeof(Color)),
                bitmap.width,
                bitmap.height,
                image.left,
                image.top,
                true};
    }
    const Alphas& alphas = image.alphas;
    return {alphas.values.data(), alphas.stride, alphas.width, alphas.height, image.left, image.top, false};
}

Bitmap GlyphView::bitmap() const {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(bitmap.pixels.data() + std::ptrdiff_t{y} * width, row(y),
                    static_cast<std::size_t>(width) * sizeof(Color));
    }
    return bitmap;
}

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
    std::optional<Bitmap> draw(char32_t character) const { return drawGlyph(FT_Get_Char_Index(face_, character)); }

    /// The colour bitmap of the one glyph that the font joins the characters into, where it does so by plain
    /// ligatures. Variation selectors choose nothing in this font, which draws every character as an emoji.
    std::optional<Bitmap> drawJoined(std::string_view text) {
        std::vector<FT_UInt> glyphs;
        for (std::string_view rest = text; !rest.empty();) {
            const std::string_view character = utf8::firstCharacter(rest);
            rest.remove_prefix(character.size());
            const char32_t code = utf8::codePoint(character);
            if (code >= 0xFE00 && code <= 0xFE0F) continue;
            glyphs.push_back(FT_Get_Char_Index(face_, code));
            if (glyphs.back() == 0) return std::nullopt;
        }
        if (!substitutions_) {
            FT_ULong length = 0;
            std::vector<std::uint8_t> bytes;
            if (FT_Load_Sfnt_Table(face_, TTAG_GSUB, 0, nullptr, &length) == 0) {
                bytes.resize(length);
                if (FT_Load_Sfnt_Table(face_, TTAG_GSUB, 0, bytes.data(), &length) != 0) bytes.clear();
            }
            substitutions_.emplace(std::move(bytes));
        }
        const auto joined = substituted(*substitutions_, std::move(glyphs));
        return joined && joined->size() == 1 ? drawGlyph(joined->front()) : std::nullopt;
    }

private:
    std::optional<Bitmap> drawGlyph(FT_UInt index) const {
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0) return std::nullopt;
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

    FT_Library engine_ = nullptr;
    FT_Face face_ = nullptr;
    std::optional<FontTable> substitutions_;  ///< Read at the first sequence.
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
    // it. A sequence such as a flag or a person and a sign, joined, is a glyph of the font's choosing: the font's own
    // ligatures where they are plain, or else the text library's shaping, which also draws whatever else the font has.
    constexpr std::string_view kAsEmoji = "\uFE0F";
    const std::string_view first = utf8::firstCharacter(text);
    if (const std::string_view rest = std::string_view(text).substr(first.size());
        !first.empty() && (rest.empty() || rest == kAsEmoji)) {
        if (std::optional<Bitmap> drawn = emojiFace().draw(utf8::codePoint(first))) return std::move(*drawn);
    } else if (!first.empty()) {
        if (std::optional<Bitmap> drawn = emojiFace().drawJoined(text)) return std::move(*drawn);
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

Fonts::EmojiFace& Fonts::emojiFace() {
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
