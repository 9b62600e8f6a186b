#pragma once

// Makes one plain record equal to another by changing only what differs. An account of thousands of pieces that a
// request barely touched is thereby brought in line with a few comparisons per piece and without an allocation, where
// a copy would build it all anew.

#include <bit>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/core/Fields.h"
#include "player/Slots.h"
#include "public/number/BigNum.h"

namespace lair::devserver {

/// Leaves `copy` equal to `model`.
template <class Value>
void match(Value& copy, const Value& model);

namespace matching {

template <class Value>
inline constexpr bool isMap = false;
template <class Key, class Entry, class Order, class Allocator>
inline constexpr bool isMap<std::map<Key, Entry, Order, Allocator>> = true;

template <class Value>
inline constexpr bool isSet = false;
template <class Key, class Order, class Allocator>
inline constexpr bool isSet<std::set<Key, Order, Allocator>> = true;

template <class Value>
inline constexpr bool isVector = false;
template <class Entry, class Allocator>
inline constexpr bool isVector<std::vector<Entry, Allocator>> = true;

template <class Value>
inline constexpr bool isOptional = false;
template <class Entry>
inline constexpr bool isOptional<std::optional<Entry>> = true;

/// Compared and copied whole: numbers, text and what keeps its own figures.
template <class Value>
concept Leaf = std::is_arithmetic_v<Value> || std::is_enum_v<Value> || std::is_same_v<Value, std::string> ||
    std::is_same_v<Value, BigNum>;

/// A plain loop: a piece has several short lists, and a call to compare memory costs more than comparing them.
inline bool sameEntries(const Slots& one, const Slots& other) {
    const auto& ones = one.entries();
    const auto& others = other.entries();
    if (ones.size() != others.size()) return false;
    for (std::size_t index = 0; index < ones.size(); ++index) {
        if (ones[index] != others[index]) return false;
    }
    return true;
}

/// Walks both in order of key: entries that only the copy has go, those that only the model has are copied in, and
/// those that both have are matched in place.
template <class Sorted, class Same>
void matchSorted(Sorted& copy, const Sorted& model, Same&& same) {
    const auto before = copy.key_comp();
    const auto keyOf = [](const auto& entry) -> const auto& {
        if constexpr (isMap<Sorted>) {
            return entry.first;
        } else {
            return entry;
        }
    };
    auto place = copy.begin();
    for (const auto& entry : model) {
        while (place != copy.end() && before(keyOf(*place), keyOf(entry))) place = copy.erase(place);
        if (place != copy.end() && !before(keyOf(entry), keyOf(*place))) {
            same(*place, entry);
            ++place;
        } else {
            copy.insert(place, entry);
        }
    }
    copy.erase(place, copy.end());
}

template <class Record, std::size_t... Index>
void matchFields(Record& copy, const Record& model, std::index_sequence<Index...>) {
    auto copies = fieldsOf(copy);
    const auto models = fieldsOf(model);
    (devserver::match(std::get<Index>(copies), std::get<Index>(models)), ...);
}

}  // namespace matching

template <class Value>
void match(Value& copy, const Value& model) {
    using namespace matching;
    if constexpr (std::is_same_v<Value, double>) {
        // By the bits, so that -0 and 0 stay apart as they do when saved.
        if (std::bit_cast<Int>(copy) != std::bit_cast<Int>(model)) copy = model;
    } else if constexpr (std::is_same_v<Value, Slots>) {
        if (!sameEntries(copy, model)) copy = model;
    } else if constexpr (Leaf<Value>) {
        if (!(copy == model)) copy = model;
    } else if constexpr (isOptional<Value>) {
        if (copy && model) {
            match(*copy, *model);
        } else if (copy.has_value() != model.has_value()) {
            copy = model;
        }
    } else if constexpr (isMap<Value>) {
        matchSorted(copy, model, [](auto& mine, const auto& theirs) { match(mine.second, theirs.second); });
    } else if constexpr (isSet<Value>) {
        matchSorted(copy, model, [](const auto&, const auto&) {});
    } else if constexpr (isVector<Value>) {
        if (copy.size() > model.size()) copy.erase(copy.begin() + std::ssize(model), copy.end());
        for (std::size_t index = 0; index < copy.size(); ++index) match(copy[index], model[index]);
        copy.insert(copy.end(), model.begin() + std::ssize(copy), model.end());
    } else {
        constexpr int kFields = countFields<Value>();
        matching::matchFields(copy, model, std::make_index_sequence<kFields>{});
    }
}

}  // namespace lair::devserver
