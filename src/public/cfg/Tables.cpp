#include "public/cfg/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Database.h"
#include "public/cfg/Declaration.h"

namespace lair::cfg {
namespace {

using storage::Statement;

/// Where the statement has each of the columns.
std::vector<int> placesOf(std::span<const std::string_view> columns, const Statement& statement) {
    std::vector<int> places(columns.size(), Cells::kMissing);
    for (int place = 0; place < statement.columnCount(); ++place) {
        const auto column = std::ranges::find(columns, statement.columnName(place));
        if (column != columns.end()) places[static_cast<std::size_t>(column - columns.begin())] = place;
    }
    return places;
}

/// Only a whole number can be looked up: a fraction would otherwise stand in for the row of the number below it.
std::optional<Int> keyAt(const Statement& statement, int place) {
    if (place == Cells::kMissing) return std::nullopt;
    const Statement::Cell cell = statement.cell(place);
    const Statement::Type type = cell.type();
    if (type == Statement::Type::Integer) return cell.integer();
    if (type != Statement::Type::Real) return std::nullopt;
    const double key = cell.real();
    if (key == std::trunc(key) && std::abs(key) < 0x1p63) return cell.integer();
    return std::nullopt;
}

}  // namespace

Tables::Tables() : tables_(declarations().size()) {}

Tables::Tables(const std::filesystem::path& databaseFile) : Tables() {
    load(storage::Database(databaseFile, storage::Database::Mode::ReadOnly));
}

Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;
Tables::~Tables() = default;

std::vector<std::string> Tables::load(const storage::Database& database) {
    const auto declared = declarations();
    std::vector<Table> tables(declared.size());
    std::vector<std::string> names;
    Statement listing = database.query("select name from sqlite_master where type='table' order by name;");
    // Each table is read once from front to back, so a few pages of cache are enough: SQLite then uses them again,
    // where it would take fresh memory for every page of the file.
    database.query("pragma cache_size = 16").step();
    while (listing.step()) {
        // The file is downloaded, so its names only pick among ours and never reach a statement themselves.
        const auto declaration = std::ranges::find(declared, listing.text(0), &Declaration::name);
        if (declaration == declared.end()) continue;
        tables[static_cast<std::size_t>(declaration - declared.begin())] = readTable(database, *declaration);
        names.emplace_back(declaration->name);
    }
    tables_ = std::move(tables);
    return names;
}

void Tables::reportMissing(std::size_t table, Int key) const {
    if (onMissingRow) onMissingRow(declarations()[table].name, key);
}

Tables::Table Tables::readTable(const storage::Database& database, const Declaration& declaration) {
    Statement rows = database.query(fmt::format("select * from \"{}\"", declaration.name));
    const std::vector<int> places = placesOf(declaration.columns, rows);
    const auto keyOfRow = [&]() -> std::optional<Key> {
        const std::optional<Int> first = keyAt(rows, places[0]);
        if (!first) return std::nullopt;
        if (!declaration.isTwoLevel) return Key{*first, 0};
        const std::optional<Int> second = keyAt(rows, places[1]);
        if (!second) return std::nullopt;
        return Key{*first, *second};
    };

    // Room is made first: a large table that grew row by row would take fresh memory, page by page, at every step.
    // The size that the build knew spares asking the database, which would walk the table a second time.
    Table table;
    table.rows = declaration.makeRows();
    table.rows->reserve(declaration.rowsAtBuild);
    table.keys.reserve(declaration.rowsAtBuild);

    // Rows are read in the database's order, which is nearly always that of their keys; only when it is not are they
    // sorted, and of several rows with one key the last one read is kept.
    while (rows.step()) {
        const auto key = keyOfRow();
        if (!key) continue;
        const Int keyCells[] = {key->first, key->second};
        Cells cells(rows, places, std::span(keyCells, declaration.isTwoLevel ? 2 : 1));
        table.rows->append(cells);
        table.keys.push_back(*key);
    }
    const bool ascending = std::ranges::adjacent_find(table.keys, std::ranges::greater_equal{}) == table.keys.end();
    if (!ascending) keepLastOfEachKey(table);
    table.first = table.rows->first();
    return table;
}

void Tables::keepLastOfEachKey(Table& table) {
    std::vector<std::size_t> order(table.keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t place) { return table.keys[place]; });
    std::vector<std::size_t> kept;
    std::vector<Key> keys;
    for (const std::size_t place : order) {
        if (!keys.empty() && keys.back() == table.keys[place]) {
            kept.back() = place;
        } else {
            kept.push_back(place);
            keys.push_back(table.keys[place]);
        }
    }
    table.rows->keep(kept);
    table.keys = std::move(keys);
}

std::optional<std::size_t> Tables::Table::find(Key key) const {
    const Key* begin = keys.data();
    const Key* end = begin + keys.size();
    if (begin == end) return std::nullopt;

    // Most tables count up from their first key without a gap, which spares the search.
    const auto guess = static_cast<std::size_t>(key.first) - static_cast<std::size_t>(begin->first);
    if (guess < keys.size() && begin[guess] == key) return guess;

    const Key* found = std::lower_bound(begin, end, key);
    if (found == end || *found != key) return std::nullopt;
    return static_cast<std::size_t>(found - begin);
}

std::pair<std::size_t, std::size_t> Tables::Table::group(Int key1) const {
    const auto found = std::ranges::equal_range(keys, key1, {}, &Key::first);
    return {static_cast<std::size_t>(found.begin() - keys.begin()), found.size()};
}

std::filesystem::path sampleDatabase() {
    return storage::buildDirectory() / "src/dbfile/game.db";
}

}  // namespace lair::cfg
