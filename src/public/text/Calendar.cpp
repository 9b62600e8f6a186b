/*
 * Splits seconds into units and converts between instants and local calendar fields through the C
 * library.
 */
#include "public/text/Calendar.h"

#include <cmath>

namespace lair {

Duration::Duration(double seconds) {
    // The bound keeps the cast defined: infinity, NaN and anything from 2^63 up fail the
    // comparison and count as 0.
    const auto total = static_cast<Int>(std::abs(seconds) < 0x1p63 ? std::abs(seconds) : 0);
    units = {total / kSecondsPerDay, total / kSecondsPerHour % 24, total / kSecondsPerMinute % 60, total % 60};
}

std::size_t Duration::largestUnit() const {
    std::size_t unit = Days;
    while (unit != Seconds && units[unit] == 0) ++unit;
    return unit;
}

std::tm localTime(Int instant) {
    const std::time_t time = instant;
    std::tm fields{};
    return localtime_r(&time, &fields) ? fields : std::tm{};
}

Int localMidnight(int year, int month, int day) {
    std::tm fields{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
    return std::mktime(&fields);
}

}  // namespace lair
