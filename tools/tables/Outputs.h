#pragma once

#include <span>
#include <string>

#include "tables/Sheet.h"

namespace lair::storage {
class Database;
}

namespace lair::tables {

/// The header with a table's row struct.
std::string rowHeader(const Sheet& sheet, std::span<const Sheet> all);

/// The source that tells the loader how to fill the row structs.
std::string declarationsSource(std::span<const Sheet> all);

/// Every table's columns, as Markdown.
std::string reference(std::span<const Sheet> all);

/// Creates the sheet's table and fills it.
void store(const Sheet& sheet, storage::Database& database);

}  // namespace lair::tables
