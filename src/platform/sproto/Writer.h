#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

namespace lair::sproto {

/// Encodes one record, field by field in ascending tag order. A nested record is anything that has an `encode`.
class Writer {
public:
    void put(int tag, Int value);
    void put(int tag, bool value) { put(tag, Int{value}); }
    void put(int tag, const std::string& bytes);
    void put(int tag, const std::vector<Int>& list);
    void put(int tag, const std::vector<bool>& list);
    void put(int tag, const std::vector<std::string>& list);

    template <class Record>
    void put(int tag, const Record& record) {
        put(tag, encode(record));
    }

    template <class Record>
    void put(int tag, const std::vector<Record>& list) {
        std::string part;
        for (const auto& record : list) appendPart(part, encode(record));
        put(tag, part);
    }

    template <class Value>
    void put(int tag, const std::optional<Value>& field) {
        if (field) put(tag, *field);
    }

    /// A keyed list travels as a plain one, so an element that does not carry its own key would get lost.
    template <class Key, class Record>
    void put(int tag, const std::optional<std::map<Key, Record>>& list, std::optional<Key> Record::*key) {
        if (!list) return;
        std::string part;
        for (const auto& [id, record] : *list) {
            if (record.*key != id) failKey(Record::kName);
            appendPart(part, encode(record));
        }
        put(tag, part);
    }

    std::string bytes() const;

private:
    static void appendPart(std::string& out, std::string_view part);
    [[noreturn]] static void failKey(std::string_view typeName);
    void addSlot(int tag, Int slot);

    std::string slots_;
    std::string parts_;
    int nextTag_ = 0;
};

}  // namespace lair::sproto
