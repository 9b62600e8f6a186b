#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"
#include "public/text/Concat.h"

namespace lair {

/// The fields of a configuration cell such as "a|b|c". A separator in the last place stays in the last field.
std::vector<std::string> g_inalienContentByCfgMsg(std::string_view text, char separator = '|');
/// The same as numbers, without the fields that are none.
std::vector<double> cfgNumbers(std::string_view text, char separator = '|');
/// The same as whole numbers, for lists of ids and counts.
std::vector<Int> cfgIntegers(std::string_view text, char separator = '|');
/// One field, counted from 0, as a whole number; nothing when it is missing or none.
std::optional<Int> integerField(std::string_view text, std::size_t index, char separator = '|');

/// The pieces between the delimiters, empty ones included. An empty delimiter gives no pieces.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// A text or a number on its way into a description.
struct TemplateValue {
    template <class Piece>
    TemplateValue(const Piece& piece) : text(concat(piece)) {}

    std::string text;
};

/// Fills a description: each of the `letters` in it gives way to the value at the same place, or to the first value
/// when there are too few. A colour such as "#00FF00" wraps every value in markup.
/// `g_inalienContentByTbNumber(row.dec, "xy", {damage, seconds})`
std::string g_inalienContentByTbNumber(std::string_view description, std::string_view letters,
                                       const std::vector<TemplateValue>& values, std::string_view colour = {});

}  // namespace lair
