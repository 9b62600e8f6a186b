#pragma once

#include <compare>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Int.h"

namespace lair::storage {
class Database;
}

namespace lair::cfg {

class Rows;
struct Declaration;

/// A row of a table that is keyed by `key1` and `key2` rather than by `key`.
template <class Row>
concept TwoLevel = requires(const Row& row) {
    row.key2;
};

/// The configuration tables, whole and in memory. A table is named by its row struct, which the build makes from
/// data/<table>.csv as "cfg/<table>.h". Rows lie in ascending key order and stay in place until the next `load`.
/// A lookup never fails: what is not there is null or empty.
class Tables {
public:
    /// Every table starts empty.
    Tables();
    explicit Tables(const std::filesystem::path& databaseFile);
    Tables(Tables&&) noexcept;
    Tables& operator=(Tables&&) noexcept;
    ~Tables();

    /// Replaces every table by what the database holds, and gives the names of those it has. A missing column reads
    /// as NULL. When the database is damaged, this throws `storage::DatabaseError` and changes nothing.
    std::vector<std::string> load(const storage::Database& database);

    /// The whole table.
    template <class Row>
    std::span<const Row> getCfgMsg() const {
        const Table& table = tables_[Row::kIndex];
        return {static_cast<const Row*>(table.first), table.keys.size()};
    }

    /// One row of a one-level table.
    template <class Row>
    requires(!TwoLevel<Row>) const Row* getCfgMsg(std::optional<Int> key) const {
        return key ? rowAt<Row>({*key, 0}) : nullptr;
    }

    /// One group of a two-level table.
    template <TwoLevel Row>
    std::span<const Row> getCfgMsg(Int key1) const {
        const auto [first, count] = tables_[Row::kIndex].group(key1);
        return getCfgMsg<Row>().subspan(first, count);
    }

    /// One row of a two-level table.
    template <TwoLevel Row>
    const Row* getCfgMsg(Int key1, Int key2) const {
        return rowAt<Row>({key1, key2});
    }

    /// For callers to whom a missing row is as good as one with nothing in it.
    template <class Row>
    const Row& rowOrBlank(std::optional<Int> key) const {
        static const Row blank{};
        const Row* row = getCfgMsg<Row>(key);
        if (!row && key > 0) reportMissing(Row::kIndex, *key);
        return row ? *row : blank;
    }

    /// Hears of each row for which `rowOrBlank` gives a blank.
    std::function<void(std::string_view table, Int key)> onMissingRow;

private:
    struct Key {
        Int first = 0;
        Int second = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Table {
        std::vector<Key> keys;
        std::unique_ptr<Rows> rows;
        const void* first = nullptr;

        std::optional<std::size_t> find(Key key) const;
        /// Where the rows under a first key start, and how many they are.
        std::pair<std::size_t, std::size_t> group(Int key1) const;
    };

    template <class Row>
    const Row* rowAt(Key key) const {
        const Table& table = tables_[Row::kIndex];
        const auto place = table.find(key);
        return place ? static_cast<const Row*>(table.first) + *place : nullptr;
    }

    void reportMissing(std::size_t table, Int key) const;
    static Table readTable(const storage::Database& database, const Declaration& declaration);
    static void keepLastOfEachKey(Table& table);

    std::vector<Table> tables_;
};

/// The database that the build made from data/, for the development server and the tests.
std::filesystem::path sampleDatabase();

}  // namespace lair::cfg
