#pragma once

// What the generated code and the loader know of each other.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Int.h"
#include "platform/storage/Database.h"

namespace lair::cfg {

/// Hands out the cells of the database row that a statement stands on, in the order in which the table declares its
/// columns. A NULL leaves its member as it was.
class Cells {
public:
    /// The place of a declared column that the database does not have.
    static constexpr int kMissing = -1;

    /// `keys` are the row's first cells, already read to place the row: they are handed out again rather than read a
    /// second time.
    Cells(const storage::Statement& statement, std::span<const int> places, std::span<const Int> keys = {})
        : statement_(statement), places_(places), keys_(keys) {}

    template <class Value>
    Cells& operator>>(Value& member) {
        readNext(member);
        return *this;
    }

    template <class Value>
    Cells& operator>>(std::optional<Value>& member) {
        Value value{};
        if (readNext(value)) member = std::move(value);
        return *this;
    }

private:
    /// Reads the next cell into `member` unless its column is missing or it is NULL, and tells whether it did.
    template <class Value>
    bool readNext(Value& member) {
        const std::size_t column = next_++;
        if constexpr (std::is_same_v<Value, Int>) {
            if (column < keys_.size()) {
                member = keys_[column];
                return true;
            }
        }
        const int place = places_[column];
        return place != kMissing && statement_.readUnlessNull(place, member);
    }

    const storage::Statement& statement_;
    std::span<const int> places_;
    std::span<const Int> keys_;
    std::size_t next_ = 0;
};

/// The rows of one table, whatever their type.
class Rows {
public:
    virtual ~Rows() = default;

    virtual void reserve(std::size_t count) = 0;
    /// Reads one more row at the end.
    virtual void append(Cells& cells) = 0;
    /// Keeps only the rows at these places, in this order.
    virtual void keep(std::span<const std::size_t> places) = 0;
    virtual const void* first() const = 0;
};

/// One table as data/ declares it.
struct Declaration {
    std::string_view name;
    bool isTwoLevel = false;
    /// The keys come first.
    std::span<const std::string_view> columns;
    std::unique_ptr<Rows> (*makeRows)() = nullptr;
    /// How many rows data/ gave the table when the program was built, for which room is made before reading. A newer
    /// database may hold more or fewer.
    std::size_t rowsAtBuild = 0;
};

/// Every table, each at the `kIndex` of its row struct.
std::span<const Declaration> declarations();

template <class Row, void (*readRow)(Cells&, Row&)>
std::unique_ptr<Rows> makeRows() {
    struct TypedRows final : Rows {
        void reserve(std::size_t count) override { rows.reserve(count); }
        void append(Cells& cells) override { readRow(cells, rows.emplace_back()); }
        void keep(std::span<const std::size_t> places) override {
            std::vector<Row> kept;
            kept.reserve(places.size());
            for (const std::size_t place : places) kept.push_back(std::move(rows[place]));
            rows = std::move(kept);
        }
        const void* first() const override { return rows.data(); }

        std::vector<Row> rows;
    };
    return std::unique_ptr<Rows>(new TypedRows);
}

}  // namespace lair::cfg
