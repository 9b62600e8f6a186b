#pragma once

// Makes one plain record equal to another by changing only what differs. An account of thousands of pieces that a
// request barely touched is thereby brought in line with a few comparisons per piece and without an allocation, where
// a copy would build it all anew.

#include <algorithm>
#include <bit>
#include <cstdint>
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

/// Compared and copied whole: numbers, text and what keeps its own figures. Other floating-point types are left out
/// on purpose, so that a field of one fails to compile rather than be compared by a rule that is not written here.
template <class Value>
concept Leaf = std::is_integral_v<Value> || std::is_enum_v<Value> || std::is_same_v<Value, float> ||
    std::is_same_v<Value, double> || std::is_same_v<Value, std::string> || std::is_same_v<Value, BigNum> ||
    std::is_same_v<Value, Slots>;

// Two records that are compared through what they show of themselves: a member that either gains is not seen.
static_assert(sizeof(Slots) == sizeof(std::vector<Int>), "a Slots is compared by its entries alone");
/// What a BigNum holds, to notice when it comes to hold more.
struct HeldAsBigNum {
    double number;
    std::string digits;
};
static_assert(sizeof(BigNum) == sizeof(HeldAsBigNum), "a BigNum is compared by its number or its text");

/// Whether two values are equal, in a comparison that the compiler can see through: most of an account is, so this
/// is what bringing it in line mostly does.
template <class Value>
bool same(const Value& one, const Value& other);

template <class Record, std::size_t... Index>
bool sameFields(const Record& one, const Record& other, std::index_sequence<Index...>) {
    const auto ones = fieldsOf(one);
    const auto others = fieldsOf(other);
    return (same(std::get<Index>(ones), std::get<Index>(others)) && ...);
}

template <class Value>
bool same(const Value& one, const Value& other) {
    if constexpr (std::is_same_v<Value, double>) {
        // By the bits, so that -0 and 0 stay apart as they do when saved.
        return std::bit_cast<Int>(one) == std::bit_cast<Int>(other);
    } else if constexpr (std::is_same_v<Value, float>) {
        return std::bit_cast<std::int32_t>(one) == std::bit_cast<std::int32_t>(other);
    } else if constexpr (std::is_same_v<Value, BigNum>) {
        // Not by the text alone: a plain number and a text of the same digits take different ways through the
        // arithmetic, and -0, NaN and the infinities are all written as 0.
        if (one.isPlain() != other.isPlain()) return false;
        return one.isPlain() ? same(one.toDouble(), other.toDouble()) : one.text() == other.text();
    } else if constexpr (std::is_same_v<Value, Slots>) {
        // A plain loop: a piece has several short lists, and a call to compare memory costs more than they do.
        if (one.size() != other.size()) return false;
        for (auto mine = one.begin(), theirs = other.begin(); mine != one.end(); ++mine, ++theirs) {
            if (*mine != *theirs) return false;
        }
        return true;
    } else if constexpr (Leaf<Value>) {
        return one == other;
    } else if constexpr (isOptional<Value>) {
        return one.has_value() == other.has_value() && (!one || same(*one, *other));
    } else if constexpr (isMap<Value>) {
        return one.size() == other.size() &&
               std::equal(one.begin(), one.end(), other.begin(), [](const auto& mine, const auto& theirs) {
                   return mine.first == theirs.first && same(mine.second, theirs.second);
               });
    } else if constexpr (isSet<Value> || isVector<Value>) {
        return one.size() == other.size() &&
               std::equal(one.begin(), one.end(), other.begin(),
                          [](const auto& mine, const auto& theirs) { return same(mine, theirs); });
    } else {
        return sameFields(one, other, std::make_index_sequence<countFields<Value>()>{});
    }
}

/// Walks both in order of key: entries that only the copy has go, those that only the model has are copied in, and
/// those that both have are matched in place.
template <class Sorted, class Match>
void matchSorted(Sorted& copy, const Sorted& model, Match&& matchEntry) {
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
            matchEntry(*place, entry);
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
    if constexpr (Leaf<Value>) {
        if (!same(copy, model)) copy = model;
    } else if constexpr (isOptional<Value>) {
        if (copy && model) {
            match(*copy, *model);
        } else if (copy.has_value() != model.has_value()) {
            copy = model;
        }
    } else if constexpr (isMap<Value>) {
        matchSorted(copy, model, [](auto& mine, const auto& theirs) {
            if (!same(mine.second, theirs.second)) match(mine.second, theirs.second);
        });
    } else if constexpr (isSet<Value>) {
        matchSorted(copy, model, [](const auto&, const auto&) {});
    } else if constexpr (isVector<Value>) {
        if (copy.size() > model.size()) copy.erase(copy.begin() + std::ssize(model), copy.end());
        for (std::size_t index = 0; index < copy.size(); ++index) {
            if (!same(copy[index], model[index])) match(copy[index], model[index]);
        }
        copy.insert(copy.end(), model.begin() + std::ssize(copy), model.end());
    } else {
        matchFields(copy, model, std::make_index_sequence<countFields<Value>()>{});
    }
}

}  // namespace lair::devserver
