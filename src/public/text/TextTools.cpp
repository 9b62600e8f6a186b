/*
 * Tests, measures, cuts and wraps UTF-8 text, and prepares numbers for display. Width is 1 for an
 * ASCII character and 2 for any other. The functions that depend on it move through the text with
 * takeCharacter and add up characterWidth, so they advance by characters rather than bytes.
 */
#include "public/text/TextTools.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8.h"
#include "public/number/NumberText.h"

namespace lair {
namespace {

std::string_view takeCharacter(std::string_view& text) {
    const std::string_view character = utf8::firstCharacter(text);
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

// An empty text passes too, so a caller that needs a digit tests for that itself, as midnightOf
// does.
bool isNumberOrCharacter(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isChinese(std::string_view text) {
    // Any byte from 0x80 up counts, so "é" passes as well as "中". The unsigned parameter matters
    // where plain char is signed.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

bool Textisblank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool g_isValidStr(std::string_view text) {
    return !text.empty();
}

std::vector<std::string> g_split(std::string_view text, std::string_view characters) {
    std::vector<std::string> runs;
    for (std::size_t start = 0; (start = text.find_first_not_of(characters, start)) != std::string_view::npos;) {
        // For the last run find_first_of gives npos, and substr clips the huge length to what is
        // left.
        start += runs.emplace_back(text.substr(start, text.find_first_of(characters, start) - start)).size();
    }
    return runs;
}

Int characterWidth(std::string_view character) {
    return isChinese(character) ? 2 : 1;
}

MeasuredText stringNum(std::string_view text, std::optional<Int> limit) {
    Int width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        width += characterWidth(takeCharacter(rest));
        // The character that reaches the limit is included: limit 3 on "中文" gives width 4 and both
        // characters.
        if (limit && width >= *limit) return {width, std::string(text.substr(0, text.size() - rest.size()))};
    }
    return {width, ""};
}

std::optional<std::string> stringSub(std::string_view text, Int from, Int to) {
    if (from > to && !text.empty()) return std::nullopt;
    std::string piece;
    for (Int width = 0; !text.empty() && width < to;) {
        const std::string_view character = takeCharacter(text);
        width += characterWidth(character);
        // `width` is the column, from 1, in which the character ends. Columns 3 to 4 of "中a文" give
        // "a文": "中" ends in 2, and "文" is kept whole though it ends in 5.
        if (width >= from) piece += character;
    }
    return piece;
}

std::string g_string_insert(std::string_view text, std::string_view insert, Int width) {
    std::string result;
    for (Int count = 0; !text.empty();) {
        const std::string_view character = takeCharacter(text);
        result += character;
        count += characterWidth(character);
        // `width` is given in wide characters, so 10 allows 20 columns.
        if (count < 2 * width) continue;
        // A line break already at the cut replaces the insert, so wrapping does not double it.
        result += text.starts_with('\n') ? takeCharacter(text) : insert;
        count = 0;
    }
    return result;
}

std::string g_initMsgContent(std::string_view text, Int width, const std::vector<std::string>& texts,
                             const std::vector<double>& numbers) {
    std::string filled;
    auto nextText = texts.begin();
    auto nextNumber = numbers.begin();
    while (!text.empty()) {
        if (text.starts_with("%s") && nextText != texts.end()) {
            filled += *nextText++;
            text.remove_prefix(2);
        } else if (text.starts_with("%d") && nextNumber != numbers.end()) {
            filled += numberText(*nextNumber++);
            text.remove_prefix(2);
        } else {
            // A placeholder with no value left also ends here and stays as written.
            filled += takeCharacter(text);
        }
    }
    return g_string_insert(filled, "\n", width);
}

Int PrintDigits(double number) {
    return number > 0 && std::isfinite(number) ? static_cast<Int>(std::ceil(std::log10(number))) : 0;
}

RoundedNumber g_isInt(double number, std::optional<Int> digits) {
    // With 0 digits the rounded result counts as whole, so 2.5 gives 3 and true.
    if (digits == 0 || number == std::trunc(number)) return {g_roundNumber(number), true};
    if (!digits) return {number, false};
    // For 3.14159 and 2 digits, 314.159 rounds to 314 and gives 3.14.
    const double scale = std::pow(10.0, *digits);
    return {g_roundNumber(number * scale) / scale, false};
}

double g_addPercent(double base, double percent) {
    return base * (1 + percent / 100);
}

}  // namespace lair
