#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Int.h"

namespace lair::sproto {

/// Decodes one record from bytes that nobody has vouched for: every length is checked, and a fault throws an `Error`.
/// Fields that nobody asks for are skipped. A nested record is anything that has a `decode`. Fields asked for in the
/// order of their tags, as the generated decoders ask, are found in one walk over the record.
class Reader {
public:
    /// `depth` counts the records around this one. Checks the whole record's layout at once.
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
        for (auto rest = partOf(*slot); !rest.empty();) {
            Record record;
            decode(nextElement(rest), record, depth_ + 1);
            // Servers send the elements in the order of their keys, where the end is the place to look first.
            if (const auto id = record.*key) list.insert_or_assign(list.end(), *id, std::move(record));
        }
    }

private:
    /// A small integer stands in its slot; everything else follows as a data part.
    struct Slot {
        int tag = 0;
        std::optional<Int> value;
        std::string_view part;
    };

    /// Where the walk over the slots stands.
    struct Walk {
        std::string_view header;
        std::string_view parts;
        int tag = 0;
    };

    /// Takes the next slot, or tells that there is none.
    static bool step(Walk& walk, Slot& slot);
    const Slot* find(int tag) const;
    static std::string_view partOf(const Slot& slot);
    /// Takes the first element of a list's part.
    static std::string_view nextElement(std::string_view& rest);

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
        for (auto rest = partOf(slot); !rest.empty();) decode(nextElement(rest), list.emplace_back(), depth_ + 1);
    }

    template <class Value>
    void read(const Slot& slot, std::optional<Value>& field) const {
        read(slot, field.emplace());
    }

    Walk start_;
    int depth_;
    // What the last `find` left: the slot it stopped at, and the walk after it.
    mutable Walk walk_;
    mutable Slot stop_;
    mutable bool stopped_ = false;
    mutable int asked_ = 0;
};

}  // namespace lair::sproto
