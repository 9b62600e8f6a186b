#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Int.h"

namespace lair::tables {

/// A mistake in a table's source.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// NULL, or a value of its column's type.
using Cell = std::variant<std::nullptr_t, Int, double, std::string>;

struct Column {
    enum class Type { Integer, Real, Text };

    std::string name;
    Type type = Type::Integer;
    /// The game tells a NULL from every value here; otherwise a NULL reads as `fallback`, or else as zero or empty.
    bool isOptional = false;
    std::string fallback;
    std::string note;
};

/// One table's source, read and with its repeated lines written out. docs/tables.md describes the format.
struct Sheet {
    /// Throws a `SheetError` that names the line.
    static Sheet parse(std::string name, std::string_view text);

    bool isTwoLevel() const { return columns.front().name == "key1"; }
    const Column* column(std::string_view columnName) const;

    std::string name;
    std::vector<std::string> description;
    /// The table whose row struct this one's derives from, if any.
    std::string base;
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
};

}  // namespace lair::tables
