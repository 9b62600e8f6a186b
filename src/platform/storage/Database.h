#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Int.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace lair::storage {

/// Whatever SQLite refuses, with its own explanation.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

    /// The file is no database, or no longer a whole one.
    bool isDamage() const;
    /// Another connection held the lock that was needed.
    bool isBusy() const;

private:
    int code_;
};

/// Bytes to be stored as they are, where a plain string would be stored as text.
struct Blob {
    std::string_view bytes;
};

/// One prepared statement. Values reach it through `bind` only, so they can never change what it does.
class Statement {
public:
    enum class Type { Null, Integer, Real, Text, Blob };

    /// Starts over with these values for the placeholders, in order.
    template <class... Values>
    Statement& bind(const Values&... values) {
        reset();
        [[maybe_unused]] int place = 0;
        (bindAt(++place, values), ...);
        return *this;
    }

    /// Places count from 1.
    void bindAt(int place, std::nullptr_t);
    void bindAt(int place, Int value);
    void bindAt(int place, int value) { bindAt(place, Int{value}); }
    void bindAt(int place, double value);
    void bindAt(int place, std::string_view text);
    void bindAt(int place, Blob blob);
    void reset();

    /// Moves to the next row and tells whether there is one.
    bool step();

    /// One cell of the row that the statement stands on, good until the statement moves on. Reading a cell through
    /// it finds the column once, where each of the statement's own readers finds it again.
    class Cell {
    public:
        Type type() const { return type_; }
        Int integer() const;
        double real() const;
        /// The bytes of a text or a blob; empty for null.
        std::string text() const;

    private:
        friend class Statement;
        explicit Cell(sqlite3_value* value);

        sqlite3_value* value_;
        Type type_;
    };

    /// Columns count from 0.
    int columnCount() const;
    /// Reads one cell into `into` as `Cell` would, unless the cell is NULL: then `into` stays as it was and the answer
    /// is false. This spares building a cell, where a table is read cell by cell.
    bool readUnlessNull(int column, Int& into) const;
    bool readUnlessNull(int column, double& into) const;
    bool readUnlessNull(int column, std::string& into) const;
    std::string columnName(int column) const;
    Cell cell(int column) const;
    Type type(int column) const { return cell(column).type(); }
    Int integer(int column) const { return cell(column).integer(); }
    double real(int column) const { return cell(column).real(); }
    std::string text(int column) const { return cell(column).text(); }

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    void check(int code) const;
    /// Notes where the cells of the row just reached lie.
    void findCells();
    sqlite3_value* valueAt(int column) const;

    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
    /// SQLite keeps a row's cells side by side, so that once the first is found each other one is found by counting,
    /// where asking SQLite for it costs some fifty instructions a cell. Null while there is no row; `cellsApart_` is 0
    /// when they were found not to be evenly spaced.
    std::byte* firstCell_ = nullptr;
    std::ptrdiff_t cellsApart_ = 0;
    int cellCount_ = 0;
};

/// An open SQLite database. Every failure throws a `DatabaseError`.
class Database {
public:
    enum class Mode { ReadOnly, ReadWrite };

    /// `ReadWrite` creates the file when it is missing. `ReadOnly` is for a file that nothing writes while it is open.
    Database(const std::filesystem::path& file, Mode mode);
    static Database inMemory();

    /// Runs one or more statements that take no values.
    void execute(const std::string& script);
    /// Exactly one statement.
    Statement prepare(std::string_view sql) const;

    /// A statement with its values bound, ready to `step` through.
    template <class... Values>
    Statement query(std::string_view sql, const Values&... values) const {
        Statement statement = prepare(sql);
        statement.bind(values...);
        return statement;
    }

    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        query(sql, values...).step();
    }

    /// Keeps all of the work, or none of it when it throws. Transactions may nest.
    void transaction(const std::function<void()>& work);

    /// Makes a write cost one append to a log and no wait for the disk, while a killed process still loses nothing.
    void useWriteAheadLog();

    Int lastInsertedId() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void check(int code) const;

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace lair::storage
