#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "public/text/Concat.h"

namespace lair {

struct Cfg;
class DataTable;

/// The client's log. `cclog` writes on the desktop always, and on phones while `Debug` is on.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    Log(const Cfg& cfg, Sink sink) : cfg_(cfg), sink_(std::move(sink)) {}

    bool enabled() const;
    /// Writes a line whether or not the log is enabled.
    void print(std::string_view line) const { sink_(line); }

    /// One line of texts, numbers, optional values and data tables, each after a blank.
    template <class... Values>
    void cclog(const Values&... values) const {
        write(false, values...);
    }
    /// The same with data tables laid out over several lines.
    template <class... Values>
    void cclogTb(const Values&... values) const {
        write(true, values...);
    }

private:
    template <class... Values>
    void write([[maybe_unused]] bool spread, const Values&... values) const {
        if (!enabled()) return;
        std::string line;
        ((line += ' ', append(line, values, spread)), ...);
        print(line);
    }

    template <class Value>
    static void append(std::string& line, const Value& value, bool) {
        appendPiece(line, value);
    }
    template <class Value>
    static void append(std::string& line, const std::optional<Value>& value, bool spread) {
        if (value) return append(line, *value, spread);
        line += "nil";
    }
    static void append(std::string& line, const DataTable& table, bool spread);

    const Cfg& cfg_;
    Sink sink_;
};

}  // namespace lair
