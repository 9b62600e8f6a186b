#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lair {

/// What a data text holds: values under number keys and text keys. Downloaded lists and the native host's answers
/// come in this form, for example `return { cclog = -1, [0] = { name = "一区" }, "first" }`.
class DataTable {
public:
    using Key = std::variant<double, std::string>;
    using Value = std::variant<bool, double, std::string, DataTable>;
    struct Field;

    /// Number keys ascending, then text keys sorted.
    const std::vector<Field>& fields() const { return fields_; }
    void set(Key key, Value value);

    /// Keys are given as `"name"` or as a position from 1.
    struct Lookup {
        Lookup(const char* name) : key(name) {}
        Lookup(std::string name) : key(std::move(name)) {}
        Lookup(int position) : key(static_cast<double>(position)) {}
        Lookup(Key any) : key(std::move(any)) {}
        Key key;
    };
    const Value* find(const Lookup& lookup) const;
    /// Nothing unless the value is a number.
    std::optional<double> number(const Lookup& lookup) const;
    /// A text, or a number written as one.
    std::optional<std::string> text(const Lookup& lookup) const;
    const DataTable* table(const Lookup& lookup) const;

private:
    std::vector<Field> fields_;
};

struct DataTable::Field {
    Key key;
    Value value;
};

/// Reads a data text without running anything. Whatever is not plain data gives nothing.
std::optional<DataTable> readTableText(std::string_view text);

/// The table for the log: `{"first",[4] = 2,name = "x"}`, or laid out one entry a line.
std::string dump(const DataTable& table, bool overSeveralLines = false);

}  // namespace lair
