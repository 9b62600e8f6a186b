#pragma once

#include <cstdint>

namespace lair {

/// The game's whole number: every id, count, code and time in a message, a record or a table.
using Int = std::int64_t;

}  // namespace lair
