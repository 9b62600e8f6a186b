/*
 * Cuts configuration cells into fields, reads them as numbers, and fills placeholders in
 * descriptions. The list readers build on each other and drop fields that are no numbers, which
 * shifts later ones forward; integerField therefore picks its field before converting.
 */
#include "public/text/Text.h"

#include <algorithm>
#include <cmath>

namespace lair {

// No byte of a longer UTF-8 character is ASCII, so separators and letters can be looked for byte by byte.

std::vector<std::string> g_inalienContentByCfgMsg(std::string_view text, char separator) {
    if (text.empty()) return {};
    // The last character is set aside during the split and put back afterwards, so "a|b|" gives
    // "a" and "b|" without an empty third field.
    std::vector<std::string> fields = split(text.substr(0, text.size() - 1), {&separator, 1});
    fields.back() += text.back();
    return fields;
}

std::vector<double> cfgNumbers(std::string_view text, char separator) {
    std::vector<double> numbers;
    for (const std::string& field : g_inalienContentByCfgMsg(text, separator)) {
        if (const auto number = toNumber(field)) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<Int> cfgIntegers(std::string_view text, char separator) {
    std::vector<Int> integers;
    for (const double number : cfgNumbers(text, separator)) {
        // Keeps the cast defined by dropping infinity and anything from 2^63 up. Fractions are cut
        // off: 2.9 gives 2.
        if (std::abs(number) < 0x1p63) integers.push_back(static_cast<Int>(number));
    }
    return integers;
}

std::optional<Int> integerField(std::string_view text, std::size_t index, char separator) {
    const auto fields = split(text, {&separator, 1});
    if (index >= fields.size()) return std::nullopt;
    const auto numbers = cfgIntegers(fields[index], separator);
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    // An empty delimiter would be found at place 0 forever.
    if (delimiter.empty()) return {};
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(delimiter)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string g_inalienContentByTbNumber(std::string_view description, std::string_view letters,
                                       const std::vector<TemplateValue>& values, std::string_view colour) {
    if (values.empty()) return std::string(description);
    std::string filled;
    for (const char byte : description) {
        const std::size_t place = letters.find(byte);
        if (place == std::string_view::npos) {
            filled += byte;
            continue;
        }
        // With letters "xy" and the single value 5, "x/y" becomes "5/5". Inserted values are not
        // searched for letters again.
        const std::string& value = values[place < values.size() ? place : 0].text;
        filled += colour.empty() ? value : concat("[color=", colour, "]", value, "[/color]");
    }
    return filled;
}

}  // namespace lair
