#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

namespace lair::sproto {

/// Decodes one record from bytes that nobody has vouched for: every length is checked, and a fault throws an `Error`.
/// Fields that nobody asks for are skipped. A nested record is anything that has a `decode`.
class Reader {
public:
    /// `depth` counts the records around this one.
    Reader(std::string_view bytes, int depth);

    bool has(int tag) const { return find(tag) != nullptr; }

    /// Leaves the field as it is when the record does not carry the tag.
    template <class Value>
    void get(int tag, Value& field) const {
        if (const Slot* slot = find(tag)) read(*slot, field);
    }

    /// Elements without a key have no place in the map and are left out.
    template <class Key, class Record>
    void get(int tag, std::optional<std::map<Key, Record>>& field, std::optional<Key> Record::*key) const {
        const Slot* slot = find(tag);
        if (!slot) return;
        auto& list = field.emplace();
        for (const auto element : elementsOf(*slot)) {
            Record record;
            decode(element, record, depth_ + 1);
            if (const auto id = record.*key) list[*id] = std::move(record);
        }
    }

private:
    /// A small integer stands in its slot; everything else follows as a data part.
    struct Slot {
        int tag = 0;
        std::optional<Int> value;
        std::string_view part;
    };

    const Slot* find(int tag) const;
    static std::string_view partOf(const Slot& slot);
    static std::vector<std::string_view> elementsOf(const Slot& slot);

    void read(const Slot& slot, Int& value) const;
    void read(const Slot& slot, bool& value) const;
    void read(const Slot& slot, std::string& bytes) const;
    void read(const Slot& slot, std::vector<Int>& list) const;
    void read(const Slot& slot, std::vector<bool>& list) const;
    void read(const Slot& slot, std::vector<std::string>& list) const;

    template <class Record>
    void read(const Slot& slot, Record& record) const {
        decode(partOf(slot), record, depth_ + 1);
    }

    template <class Record>
    void read(const Slot& slot, std::vector<Record>& list) const {
        list.clear();
        for (const auto element : elementsOf(slot)) decode(element, list.emplace_back(), depth_ + 1);
    }

    template <class Value>
    void read(const Slot& slot, std::optional<Value>& field) const {
        read(slot, field.emplace());
    }

    std::vector<Slot> slots_;
    int depth_;
};

}  // namespace lair::sproto
