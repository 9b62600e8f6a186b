#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Int.h"

namespace lair {

/// The whole number at or below a value. Unlike a cast, it is safe for any value: one out of range gives the nearest
/// that fits, and one that is no number gives 0.
inline Int floorToInt(double value) {
    constexpr double kLimit = 9e18;
    return std::isnan(value) ? 0 : static_cast<Int>(std::floor(std::clamp(value, -kLimit, kLimit)));
}

inline Int ceilToInt(double value) {
    return floorToInt(std::ceil(value));
}

// Sums and differences of numbers that the server sent, which may be anything. One that does not fit gives
// the nearest that does.

inline Int saturatingSum(Int a, Int b) {
    Int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// Also the seconds from one time to another: `saturatingDifference(now, since)`.
inline Int saturatingDifference(Int a, Int b) {
    Int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace lair
