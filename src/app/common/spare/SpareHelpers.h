#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/common/Frame.h"
#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Random.h"

// Helpers for ids, lists and platforms that nothing needs at present.

namespace lair {

/// Calls back when the client runs on the platform "windows", "android" or "ios", or when it does not.
void setPlatformCallBack(const Frame& app, std::string_view platform, const Callback& callback);
void setPlatformCallBack_NoPlatform(const Frame& app, std::string_view platform, const Callback& callback);

/// The kind of a drop, by ranges of ids that are older than the present tables.
std::optional<Int> g_bResOfDrop(Int id);
std::optional<Int> g_getZBType(Int id);

/// The numbers of a row of `zz_game_D`.
std::vector<double> zzGameValue_(const Frame& app, Int id);

/// Seeds the rules' random numbers from the fastest digits of the device's clock.
void nRandomseed(const Frame& app);

/// Picks entries at random. Without `repeats` each is taken out of the list.
template <class Entry>
std::vector<Entry> g_randomTableByNumber(Random& random, std::vector<Entry>& list, Int count, bool repeats = false) {
    std::vector<Entry> picked;
    while (std::ssize(picked) < count && !list.empty()) {
        const auto entry = list.begin() + random.between(0, std::ssize(list) - 1);
        picked.push_back(*entry);
        if (!repeats) list.erase(entry);
    }
    return picked;
}

/// The entries with the largest values, or the smallest, in that order. Of two equal ones the later comes first.
template <class Entry, class Value = std::identity>
std::vector<Entry> g_sortTableByNumber(std::vector<Entry> entries, Value value = {}, std::size_t count = 1,
                                       bool smallest = false) {
    std::ranges::reverse(entries);
    const auto before = [smallest](const auto& a, const auto& b) { return smallest ? a < b : b < a; };
    std::ranges::stable_sort(entries, before, value);
    if (count < entries.size()) entries.erase(entries.begin() + static_cast<Int>(count), entries.end());
    return entries;
}

}  // namespace lair
