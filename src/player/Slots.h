#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/Int.h"

namespace lair {

/// Whole numbers by position, counted from 1 as slots, sockets and dungeons are. The server may send fewer than
/// there are positions, so reading past the end is no error.
class Slots {
public:
    Slots() = default;
    Slots(std::initializer_list<Int> entries) : entries_(entries) {}
    explicit Slots(std::vector<Int> entries) : entries_(std::move(entries)) {}

    Int operator[](Int position) const { return valueOr(position, 0); }
    Int valueOr(Int position, Int fallback) const {
        return position >= 1 && position <= size() ? entries_[static_cast<std::size_t>(position - 1)] : fallback;
    }

    /// Positions skipped on the way take `filler`. One below 1 is ignored.
    void set(Int position, Int value, Int filler = 0) {
        if (position < 1) return;
        if (position > size()) entries_.resize(static_cast<std::size_t>(position), filler);
        entries_[static_cast<std::size_t>(position - 1)] = value;
    }

    Int size() const { return static_cast<Int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Int>& entries() const { return entries_; }

    bool operator==(const Slots&) const = default;

private:
    std::vector<Int> entries_;
};

}  // namespace lair
