#pragma once

#include <algorithm>
#include <cmath>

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

}  // namespace lair
