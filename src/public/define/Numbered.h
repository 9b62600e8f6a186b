#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Int.h"

namespace lair {

/// A fixed list whose entries are numbered from `First`. The numbers come from the server or from a table, so one
/// outside the list is no error: it gives an empty or zero entry.
template <class Entry, std::size_t Count, Int First = 1>
struct Numbered {
    std::array<Entry, Count> entries;

    constexpr bool contains(Int number) const { return number >= First && number - First < size(); }
    constexpr Entry operator[](Int number) const {
        return contains(number) ? entries[static_cast<std::size_t>(number - First)] : Entry{};
    }
    constexpr Int size() const { return Count; }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
};

}  // namespace lair
