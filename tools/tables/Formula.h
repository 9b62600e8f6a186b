#pragma once

#include <string>
#include <string_view>

#include "platform/core/Int.h"

namespace lair::tables {

/// One repeat of a line that runs from `first`: each `{formula of n}` becomes its value, and each `{one|two|three}` the
/// alternative whose turn it is. Throws a `SheetError`.
std::string fillIn(std::string_view line, Int n, Int first);

}  // namespace lair::tables
