/*
 * Turns parsed sheets into four products: a C++ header for each row struct, one source that
 * declares all the tables, a Markdown reference, and a filled database table. They all walk the
 * sheet's columns in the same order, mostly through joinColumns(), so that the generated readers,
 * column names and stored cells line up. The header and the declarations belong together: the
 * first declares a struct and its kIndex, the second defines that index and the function that
 * fills the struct.
 */
#include "tables/Outputs.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/storage/Database.h"

namespace lair::tables {
namespace {

struct TypeNames {
    std::string_view cpp;
    std::string_view sql;
};

TypeNames namesOf(Column::Type type) {
    if (type == Column::Type::Integer) return {"Int", "integer"};
    if (type == Column::Type::Real) return {"double", "real"};
    return {"std::string", "text"};
}

std::string memberType(const Column& column) {
    const std::string_view type = namesOf(column.type).cpp;
    return column.isOptional ? fmt::format("std::optional<{}>", type) : std::string(type);
}

// An empty fallback leaves {}, which makes a zero, an empty string or an empty optional. An
// integer column hp with the fallback 5 becomes Int hp{5};
std::string member(const Column& column) {
    const bool quote = column.type == Column::Type::Text && !column.fallback.empty();
    return fmt::format("    {} {}{{{}}};{}\n", memberType(column), column.name,
                       quote ? '"' + column.fallback + '"' : column.fallback,
                       column.note.empty() ? "" : "  ///< " + column.note);
}

/// The columns `<stem>1`, `<stem>2`, ... that start with this one, as far as they have its type.
std::vector<const Column*> familyOf(const Column& first, const Sheet& sheet) {
    // key1 is the first half of a key, not the start of a family.
    if (!first.name.ends_with('1') || first.name == "key1") return {};
    const std::string stem = first.name.substr(0, first.name.size() - 1);
    // `skill11` goes on from `skill10` and starts nothing.
    if (sheet.column(stem + "0")) return {};
    std::vector<const Column*> family;
    // The first lookup finds the first column itself. A gap in the numbers ends the family, and so
    // does another type, where optional and not optional count as different.
    while (const Column* next = sheet.column(stem + std::to_string(family.size() + 1))) {
        if (memberType(*next) != memberType(first)) break;
        family.push_back(next);
    }
    return family;
}

/// Lets `row.skill(i)` stand for `row.skill1`, `row.skill2`, ...; `skillAt(i)` if `skill` is a column too.
std::string familyAccessor(const Column& first, const Sheet& sheet) {
    const auto family = familyOf(first, sheet);
    if (family.size() < 2) return {};
    std::string name = first.name.substr(0, first.name.size() - 1);
    // A struct cannot have a data member and a function of the same name.
    if (sheet.column(name)) name += "At";
    std::string choices;
    // For skill1 and skill2 of type Int, the body becomes: return i == 1 ? skill1 : i == 2 ?
    // skill2 : Int{}; so an index outside the family gives an empty value.
    for (std::size_t i = 0; i < family.size(); ++i) choices += fmt::format("i == {} ? {} : ", i + 1, family[i]->name);
    return fmt::format("    {0} {1}(Int i) const {{ return {2}{0}{{}}; }}\n", memberType(first), name, choices);
}

// Null means that the sheet extends nothing, while a base that is not among the sheets is an
// error. The result points into the span's sheets.
const Sheet* baseOf(const Sheet& sheet, std::span<const Sheet> all) {
    if (sheet.base.empty()) return nullptr;
    const auto base = std::ranges::find(all, sheet.base, &Sheet::name);
    if (base == all.end()) throw SheetError(fmt::format("{}.csv: no table {} to extend", sheet.name, sheet.base));
    return &*base;
}

template <class Describe>
std::string joinColumns(const Sheet& sheet, std::string_view separator, Describe describe) {
    std::vector<std::string> parts;
    parts.reserve(sheet.columns.size());
    for (const Column& column : sheet.columns) parts.emplace_back(describe(column));
    return fmt::format("{}", fmt::join(parts, separator));
}

}  // namespace

std::string rowHeader(const Sheet& sheet, std::span<const Sheet> all) {
    const Sheet* base = baseOf(sheet, all);
    std::string members;
    std::string accessors;
    for (const Column& column : sheet.columns) {
        // Inherited columns are members of the base struct already. A family that starts with one
        // gets no accessor here either.
        if (base && base->column(column.name)) continue;
        members += member(column);
        accessors += familyAccessor(column, sheet);
    }
    std::string text = fmt::format(
        "// Made by the build from data/{}.csv.\n#pragma once\n\n#include <optional>\n#include <string>\n\n"
        "#include \"{}.h\"\n\nnamespace lair::cfg {{\n\n",
        sheet.name, base ? "cfg/" + base->name : "platform/core/Int");
    for (const std::string& line : sheet.description) text += "/// " + line + '\n';
    // kIndex is only declared here, and declarationsSource() defines it.
    return text + fmt::format("struct {}{} {{\n{}\n{}    static const std::size_t kIndex;\n}};\n\n}}\n", sheet.name,
                              base ? " : " + base->name : "", members, accessors);
}

std::string declarationsSource(std::span<const Sheet> all) {
    std::string includes;
    std::string definitions;
    std::string entries;
    for (const Sheet& sheet : all) {
        includes += fmt::format("#include \"cfg/{}.h\"\n", sheet.name);
        // The index is the sheet's place in the span, worked out from its address, so the loop has
        // to go by reference. It equals the place in kAll because the entries are appended in the
        // same loop. Inherited columns are listed and read here too, as the derived row holds
        // them.
        definitions += fmt::format(
            "const std::size_t {0}::kIndex = {1};\nconstexpr std::string_view {0}_columns[] = {{{2}}};\n"
            "static void read_{0}(Cells& cells, {0}& row) {{ cells >> {3}; }}\n\n",
            sheet.name, &sheet - all.data(), joinColumns(sheet, ", ", [](auto& c) { return '"' + c.name + '"'; }),
            joinColumns(sheet, " >> ", [](auto& c) { return "row." + c.name; }));
        entries += fmt::format("    {{\"{0}\", {1}, {0}_columns, makeRows<{0}, read_{0}>, {2}}},\n", sheet.name,
                               sheet.isTwoLevel(), sheet.rows.size());
    }
    return fmt::format(
        "// Made by the build from data/.\n{}#include \"public/cfg/Declaration.h\"\n\nnamespace lair::cfg {{\n\n{}"
        "constexpr Declaration kAll[] = {{\n{}}};\n\nstd::span<const Declaration> declarations() {{ return kAll; "
        "}}\n\n}}\n",
        includes, definitions, entries);
}

std::string reference(std::span<const Sheet> all) {
    const auto describe = [](const Column& column) {
        return fmt::format("| `{}` | {}{}{} | {} |\n", column.name, namesOf(column.type).sql,
                           column.isOptional ? " or NULL" : "",
                           column.fallback.empty() ? "" : ", by default " + column.fallback, column.note);
    };
    std::string text;
    for (const Sheet& sheet : all) {
        // writeReference() looks for the line break and the ### of the first heading to find where
        // the generated part begins, so both must change together.
        text += fmt::format("\n### {}\n\n{}\n\n| column | type | |\n|---|---|---|\n{}", sheet.name,
                            fmt::join(sheet.description, "\n"), joinColumns(sheet, "", describe));
    }
    return text;
}

void store(const Sheet& sheet, storage::Database& database) {
    // The columns are declared without types. Each value is bound with its column's type already, so a type would
    // convert nothing; the client would still pay for it at every start, parsing each type name with the schema and
    // copying it again for each column of every statement that reads the table.
    const auto declare = [](const Column& c) { return fmt::format("\"{}\"", c.name); };
    // Cells left empty are stored as NULL. The fallback is not written here; it reaches the row
    // struct as a member's initial value.
    database.execute(fmt::format("create table \"{}\" ({})", sheet.name, joinColumns(sheet, ", ", declare)));
    storage::Statement insert = database.prepare(
        fmt::format("insert into \"{}\" values ({})", sheet.name, joinColumns(sheet, ", ", [](auto&) { return "?"; })));
    // In the order of their keys, in which the client keeps them: it then has nothing to sort at each start.
    std::vector<const std::vector<Cell>*> ordered;
    // Sorting pointers puts the rows in order without moving them or changing the sheet.
    ordered.reserve(sheet.rows.size());
    for (const auto& row : sheet.rows) ordered.push_back(&row);
    const auto keyOf = [&](const std::vector<Cell>* row) {
        const auto number = [](const Cell& cell) {
            return std::holds_alternative<Int>(cell) ? std::get<Int>(cell) : 0;
        };
        // Rows compare by key1 and then key2, or by key and a constant 0. A key cell that holds no
        // Int counts as 0, and the stable sort leaves such equals in source order.
        return std::pair(number((*row)[0]), sheet.isTwoLevel() ? number((*row)[1]) : 0);
    };
    std::ranges::stable_sort(ordered, {}, keyOf);
    for (const std::vector<Cell>* row : ordered) {
        insert.reset();
        int place = 0;
        // Placeholders are numbered from 1. A row has as many cells as the sheet has columns,
        // since readRow() pads it, so no placeholder keeps a value from the row before.
        for (const Cell& cell : *row) std::visit([&](const auto& value) { insert.bindAt(++place, value); }, cell);
        insert.step();
    }
}

}  // namespace lair::tables
