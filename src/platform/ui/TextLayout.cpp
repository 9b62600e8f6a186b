/*
 * Breaks text into lines and runs, and shrinks the font until the result fits or reaches the
 * smallest size. The text is split once into characters with their colours; each attempt then
 * measures them in the current font, cuts lines off the front and joins neighbours of one colour
 * into runs. The characters point into the source text, which must outlive them.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Utf8.h"

namespace lair::ui {

namespace {

// At this size the text is returned even if it does not fit.
constexpr float kSmallestFont = 8;
constexpr std::string_view kOpenColor = "[color=";
constexpr std::string_view kCloseColor = "[/color]";
/// Marks that must not begin a line.
constexpr std::u32string_view kClosingMarks = U"，。！？；：、）】》”’…%,.!?;:)]";

struct Character {
    std::string_view bytes;
    char32_t code;
    std::optional<Color> color;
    float advance = 0;
};

/// Consumes the colour tag that the text starts with, if it does.
bool takeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(kCloseColor)) {
        // A closing tag with nothing open is swallowed without effect.
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kCloseColor.size());
        return true;
    }
    if (!text.starts_with(kOpenColor)) return false;
    const std::size_t end = text.find(']');
    if (end == text.npos) return false;
    const auto color = parseColor(text.substr(kOpenColor.size(), end - kOpenColor.size()));
    // The text is still untouched here, so a malformed tag is shown as it was written.
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Character> charactersOf(std::string_view text, bool markup) {
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::vector<Color> colors;
    while (!text.empty()) {
        if (markup && text[0] == '[' && takeTag(text, colors)) continue;
        const std::string_view bytes = utf8::firstCharacter(text);
        text.remove_prefix(bytes.size());
        // Leaves a Windows line end as one line break.
        if (bytes == "\r") continue;
        characters.push_back({bytes, utf8::codePoint(bytes)});
        if (!colors.empty()) characters.back().color = colors.back();
    }
    return characters;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    const auto inWord = [](char32_t code) { return code > U' ' && code < 0x80; };
    // Printable ASCII neighbours stay together as a word, while Chinese text may break between two
    // characters.
    return kClosingMarks.find(after) == kClosingMarks.npos && !(inWord(before) && inWord(after));
}

/// How many of the characters go on the first line.
std::size_t lineLength(std::span<const Character> characters, std::optional<float> width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].code == U'\n') return i;
        if (!width) continue;
        if (i > 0 && mayBreakBetween(characters[i - 1].code, characters[i].code)) lastBreak = i;
        used += characters[i].advance;
        // A space may hang over the edge, and the first character stays even if too wide, so that
        // the caller makes progress. With a width of 5 and advances of 1, "abc def" overflows at
        // "e" and goes back to the break before "d", giving 4 characters.
        if (i > 0 && used > *width && characters[i].code != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return characters.size();
}

TextLayout::Line lineOf(std::span<const Character> characters, const Services& services, const TextStyle& style) {
    TextLayout::Line line;
    for (const Character& character : characters) {
        if (!style.pictureFont.empty()) {
            line.runs.push_back(
                {.x = line.width, .picture = services.picture(style.pictureFont + std::string(character.bytes))});
        } else if (line.runs.empty() || line.runs.back().color != character.color) {
            line.runs.push_back({std::string(character.bytes), line.width, character.color});
        } else {
            line.runs.back().text += character.bytes;
        }
        line.width += character.advance;
    }
    return line;
}

TextLayout layOutWithFont(const Services& services, std::span<Character> characters, const TextStyle& style,
                          render::Font font, std::optional<float> width) {
    const bool pictures = !style.pictureFont.empty();
    for (Character& character : characters) {
        if (character.code == U'\n') continue;
        character.advance = pictures ? font.size : services.resources.advance(character.code, font);
    }
    TextLayout layout{.font = font, .lineHeight = pictures ? font.size : services.resources.lineHeight(font)};
    // Runs at least once, so an empty text has one line, and a text that ends in a line break has
    // an empty last one.
    while (true) {
        const std::size_t length = lineLength(characters, style.wraps ? width : std::nullopt);
        layout.lines.push_back(lineOf(characters.first(length), services, style));
        layout.size.width = std::max(layout.size.width, layout.lines.back().width);
        if (length == characters.size()) break;
        characters = characters.subspan(characters[length].code == U'\n' ? length + 1 : length);
    }
    // Gaps lie only between lines: three lines of 20 with a gap of 4 make 3 * 24 - 4 = 68.
    layout.size.height = static_cast<float>(layout.lines.size()) * (layout.lineHeight + style.lineGap) - style.lineGap;
    return layout;
}

}  // namespace

TextLayout layOutText(const Services& services, std::string_view text, const TextStyle& style, Constraint constraint) {
    std::vector<Character> characters = charactersOf(text, style.markup);
    render::Font font = style.font;
    while (true) {
        TextLayout layout = layOutWithFont(services, characters, style, font, constraint.width);
        const bool tooWide = !style.wraps && constraint.width && layout.size.width > *constraint.width + 0.5F;
        // A line's height is mostly air, so one line alone is never too tall.
        const bool tooTall = layout.lines.size() > 1 && constraint.height && layout.size.height > *constraint.height;
        if ((!tooWide && !tooTall) || font.size <= kSmallestFont) return layout;
        // Whole sizes only, which keeps down the number of fonts to rasterise.
        const float fitting = tooWide ? std::floor(font.size * *constraint.width / layout.size.width) : font.size;
        // At least one size smaller each time, so the loop ends. A text that is only too tall goes
        // down by single steps, since wrapping changes its height unevenly.
        font.size = std::max(kSmallestFont, std::min(fitting, font.size - 1));
    }
}

std::string withoutMarkup(std::string_view text) {
    std::string plain;
    for (const Character& character : charactersOf(text, true)) plain += character.bytes;
    return plain;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    // All the rest must be hexadecimal digits; a bare "#" passes here and fails on its length
    // below.
    if (std::from_chars(text.data(), text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // Spreads the three digits and doubles each: F80 becomes 0F0800, and times 0x11 that is
    // FF8800.
    if (text.size() == 3) return Color::rgb(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
    if (text.size() == 6) return Color::rgb(bits);
    if (text.size() != 8) return std::nullopt;
    // The last two digits are the opacity; the cast below keeps just them.
    Color color = Color::rgb(bits >> 8);
    color.a = static_cast<std::uint8_t>(bits);
    return color;
}

}  // namespace lair::ui
