/*
 * Builds the line in one string that starts with `{`; the closing brace is added only to the copy
 * that `text` returns, so more fields can follow. `put` hands a present field to the `print`
 * overload for its type, and nested records come in through `describe`.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

namespace lair::sproto {

/// Writes a record's present fields on one line, for logs and failing tests: `{id=7, name="Ann", runes=[1, 2]}`.
class Printer {
public:
    template <class Value>
    void put(std::string_view name, const std::optional<Value>& field) {
        if (!field) return;
        separate('{');
        text_ += name;
        text_ += '=';
        print(*field);
    }

    std::string text() const { return text_ + '}'; }

private:
    void separate(char opening) {
        // In `[1, 2]` the 1 follows the bracket directly and the 2 gets a comma. A text ending in
        // `{` does not confuse this, since its closing quote comes last.
        if (text_.back() != opening) text_ += ", ";
    }

    void print(Int value) { text_ += std::to_string(value); }
    void print(bool value) { text_ += value ? "true" : "false"; }
    void print(const std::string& value) { text_ += '"' + value + '"'; }

    template <class Record>
    void print(const Record& record) {
        text_ += describe(record);
    }

    template <class Key, class Record>
    void print(const std::pair<const Key, Record>& entry) {
        print(entry.second);
    }

    template <class Value>
    void print(const std::vector<Value>& list) {
        printAll(list);
    }

    template <class Key, class Record>
    void print(const std::map<Key, Record>& list) {
        printAll(list);
    }

    template <class List>
    void printAll(const List& list) {
        text_ += '[';
        for (const auto& element : list) {
            separate('[');
            print(element);
        }
        text_ += ']';
    }

    std::string text_ = "{";
};

}  // namespace lair::sproto
