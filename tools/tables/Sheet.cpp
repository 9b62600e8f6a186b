/*
 * Parses a table's source text into a sheet, line by line. Sheet::parse() cuts off the lines and
 * hands them to a SheetReader, which expects comments with the description, base and notes first,
 * then the header, then the rows. A line that starts with "for " is expanded by fillIn() into
 * several rows, which take the same path as written ones. Helpers throw errors without a position,
 * and parse() adds the file and line.
 */
#include "tables/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "tables/Formula.h"

namespace lair::tables {
namespace {

/// Cuts off and gives what stands before the separator; all of the text when there is none.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
    // Without a separator, find() gives npos, and the minimum turns that into the whole text and
    // leaves nothing behind.
    const std::size_t at = std::min(text.find(separator), text.size());
    const std::string_view head = text.substr(0, at);
    text.remove_prefix(std::min(at + separator.size(), text.size()));
    return head;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so 12a fails, as do an empty text, a leading blank and a
    // number out of range.
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw SheetError(fmt::format("\"{}\" is no {}number", text, std::is_integral_v<Number> ? "whole " : ""));
    }
    return number;
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    while (!line.empty()) {
        // Has to come before the test for a single quote, which would otherwise end the quoted
        // part. The field "a,b ""c""" reads as a,b "c".
        if (quoted && takePrefix(line, "\"\"")) {
            fields.back() += '"';
        } else if (takePrefix(line, "\"")) {
            // The two characters \n stand for a line break, since parse() has already split the
            // text at real ones and no quoted field can span lines.
            quoted = !quoted;
        } else if (takePrefix(line, "\\n")) {
            fields.back() += '\n';
        } else if (!quoted && takePrefix(line, ",")) {
            fields.emplace_back();
        } else {
            fields.back() += line.front();
            line.remove_prefix(1);
        }
    }
    if (quoted) throw SheetError("a quote is not closed");
    return fields;
}

Cell parseCell(const Column& column, const std::string& text) {
    // An empty cell is NULL in text columns too, even when written as a pair of quotes.
    if (text.empty()) return nullptr;
    if (column.type == Column::Type::Integer) return parseNumber<Int>(text);
    if (column.type == Column::Type::Real) return parseNumber<double>(text);
    return text;
}

Column parseColumn(std::string_view text) {
    Column column;
    // A column reads name:type?=fallback. From rate:real?=1.5 come the fallback 1.5, the optional
    // mark, the name rate and the type real. With no colon the head ends up empty and the type
    // stays Integer.
    std::string_view head = takeUntil(text, "=");
    column.fallback = text;
    column.isOptional = head.ends_with('?');
    if (column.isOptional) head.remove_suffix(1);
    column.name = takeUntil(head, ":");
    if (head == "real") {
        column.type = Column::Type::Real;
    } else if (head == "text") {
        column.type = Column::Type::Text;
    } else if (!head.empty()) {
        throw SheetError(fmt::format("unknown type \"{}\"", head));
    }
    // The parameter is unsigned because isalnum() is undefined for negative values.
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    if (column.name.empty() || !std::ranges::all_of(column.name, isNameLetter)) {
        throw SheetError(fmt::format("\"{}\" is no column name", column.name));
    }
    // Only checks that the fallback fits the type; the cell itself is dropped.
    parseCell(column, column.fallback);
    return column;
}

/// Builds a sheet from its lines.
class SheetReader {
public:
    explicit SheetReader(Sheet& sheet) : sheet_(sheet) {}

    void read(std::string_view line) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) return;
        if (takePrefix(line, "#")) return readComment(line);
        if (sheet_.columns.empty()) return readHeader(line);
        if (!takePrefix(line, "for ")) return readRow(line);

        // Both ends count: for 10..12: {n},{a|b} gives the rows 10,a and 11,b and 12,a. If the
        // last number is below the first, there are no rows.
        const Int first = parseNumber<Int>(takeUntil(line, ".."));
        const Int last = parseNumber<Int>(takeUntil(line, ": "));
        for (Int n = first; n <= last; ++n) readRow(fillIn(line, n, first));
    }

private:
    void readComment(std::string_view text) {
        // Comments below the header are skipped.
        if (!sheet_.columns.empty()) return;
        takePrefix(text, " ");
        if (takePrefix(text, "extends ")) {
            sheet_.base = text;
        } else if (takePrefix(text, "- ")) {
            const std::string_view columnName = takeUntil(text, ": ");
            notes_.emplace_back(columnName, text);
        } else {
            sheet_.description.emplace_back(text);
        }
    }

    void readHeader(std::string_view line) {
        auto& columns = sheet_.columns;
        for (const std::string& field : splitFields(line)) columns.push_back(parseColumn(field));
        // Sheet::isTwoLevel() looks at the first name alone, so this check is what lets readRow()
        // rely on a second column.
        const bool hasTwoKeys = columns.size() > 1 && columns[0].name == "key1" && columns[1].name == "key2";
        if (columns[0].name != "key" && !hasTwoKeys)
            throw SheetError("the first columns must be key, or key1 and key2");
        for (const auto& [columnName, note] : notes_) {
            const auto column = std::ranges::find(columns, columnName, &Column::name);
            if (column == columns.end()) throw SheetError(fmt::format("a note names no column: {}", columnName));
            column->note = note;
        }
    }

    /// A row may stop short of the last columns, which are then NULL.
    void readRow(std::string_view line) {
        std::vector<std::string> fields = splitFields(line);
        if (fields.size() > sheet_.columns.size()) throw SheetError("more cells than columns");
        fields.resize(sheet_.columns.size());
        // Parsing the keys as whole numbers also refuses empty ones, so no key is NULL. With a
        // single key the second half is 0 in each row.
        const Int second = sheet_.isTwoLevel() ? parseNumber<Int>(fields[1]) : 0;
        if (!keys_.emplace(parseNumber<Int>(fields[0]), second).second) throw SheetError("the key is used twice");

        auto& row = sheet_.rows.emplace_back();
        for (std::size_t i = 0; i < fields.size(); ++i) row.push_back(parseCell(sheet_.columns[i], fields[i]));
    }

    Sheet& sheet_;
    // Notes wait here until the header has made their columns. They are views into the text given
    // to parse(), which has to outlive the reader.
    std::vector<std::pair<std::string_view, std::string_view>> notes_;
    std::set<std::pair<Int, Int>> keys_;
};

}  // namespace

Sheet Sheet::parse(std::string name, std::string_view text) {
    Sheet sheet{.name = std::move(name)};
    SheetReader reader(sheet);
    // Blank lines and comments count too, and an error in any repeat of a "for " line gives the
    // number of that line.
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        try {
            reader.read(takeUntil(text, "\n"));
        } catch (const SheetError& error) {
            throw SheetError(fmt::format("{}.csv:{}: {}", sheet.name, lineNumber, error.what()));
        }
    }
    if (sheet.columns.empty()) throw SheetError(fmt::format("{}.csv: no header", sheet.name));
    return sheet;
}

// The pointer leads into the sheet's columns and is valid only until they change; null means there
// is no such column.
const Column* Sheet::column(std::string_view columnName) const {
    const auto found = std::ranges::find(columns, columnName, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

}  // namespace lair::tables
