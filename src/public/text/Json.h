#pragma once

#include <optional>
#include <string_view>

#include "public/text/TableText.h"

namespace lair {

/// Reads a JSON object that came from outside. Arrays become positional tables, and null becomes false.
/// Nothing for any other text, or one nested deeper than any of our files.
std::optional<DataTable> readJsonObject(std::string_view text);

}  // namespace lair
