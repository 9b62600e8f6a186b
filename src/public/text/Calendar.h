#pragma once

#include <array>
#include <ctime>

#include "platform/core/Int.h"

namespace lair {

inline constexpr Int kSecondsPerMinute = 60;
inline constexpr Int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr Int kSecondsPerDay = 24 * kSecondsPerHour;
/// Far beyond any real date, either way, and small enough that sums and differences of times cannot overflow.
inline constexpr Int kEndOfTime = 100'000'000'000;

/// A duration, made whole and positive, in days, hours, minutes and seconds.
struct Duration {
    enum Unit : std::size_t { Days, Hours, Minutes, Seconds };

    explicit Duration(double seconds);
    /// The largest unit that is not zero; seconds when all are.
    std::size_t largestUnit() const;

    std::array<Int, 4> units;
};

/// The calendar fields of an instant in the device's time zone.
std::tm localTime(Int instant);
/// The instant at which a local day begins. Months and days beyond their range carry over.
Int localMidnight(int year, int month, int day);

}  // namespace lair
