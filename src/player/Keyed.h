#pragma once

#include <map>
#include <optional>

#include "platform/core/Int.h"

namespace lair {

/// Records or values by id, in ascending order.
template <class Entry>
using Keyed = std::map<Int, Entry>;

/// The entry under an id, or null.
template <class Map>
auto* findIn(Map& entries, Int id) {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

/// A copy of the entry under an id, if there is one.
template <class Entry>
std::optional<Entry> copyIn(const Keyed<Entry>& entries, Int id) {
    const Entry* entry = findIn(entries, id);
    return entry ? std::optional(*entry) : std::nullopt;
}

/// A copy of the entry under an id, or an empty or zero one.
template <class Entry>
Entry valueIn(const Keyed<Entry>& entries, Int id) {
    const Entry* entry = findIn(entries, id);
    return entry ? *entry : Entry{};
}

}  // namespace lair
