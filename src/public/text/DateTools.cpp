/*
 * Writes durations by way of Duration and dates by way of localTime, and works out day boundaries,
 * weekdays and calendar differences. Instants are in seconds; day arithmetic goes to local
 * calendar fields and back through localMidnight. Date texts of either form pass through
 * midnightOf, which checks their fields.
 */
#include "public/text/DateTools.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "public/number/Whole.h"
#include "public/text/Calendar.h"
#include "public/text/Text.h"
#include "public/text/TextTools.h"

namespace lair {
namespace {

int yearOf(const std::tm& date) {
    return date.tm_year + 1900;
}

int monthOf(const std::tm& date) {
    return date.tm_mon + 1;
}

// Expects year, month and day in that order. At most four digits a field keep std::stoi from
// throwing. Ranges are not checked, so month 13 becomes January of the next year.
std::optional<Int> midnightOf(const std::vector<std::string>& fields) {
    const auto isField = [](const std::string& field) {
        return !field.empty() && field.size() <= 4 && isNumberOrCharacter(field);
    };
    if (fields.size() != 3 || !std::ranges::all_of(fields, isField)) return std::nullopt;
    return localMidnight(std::stoi(fields[0]), std::stoi(fields[1]), std::stoi(fields[2]));
}

// While daylight saving applies, gives the clock fields of one hour earlier, since timediff
// subtracts clock readings and would otherwise count the shifted hour as time passed.
std::tm standardTime(Int instant) {
    const std::tm fields = localTime(instant);
    return fields.tm_isdst > 0 ? localTime(instant - kSecondsPerHour) : fields;
}

}  // namespace

std::string getStrTimeByS2(double seconds) {
    const Duration duration(seconds);
    std::string text;
    // Only leading zero units are dropped: 3600 seconds give "1h0m0s", and 0 gives "0s".
    for (std::size_t unit = duration.largestUnit(); unit < duration.units.size(); ++unit) {
        text += concat(duration.units[unit], "dhms"[unit]);
    }
    return text;
}

std::string getStrTimeByS3(double seconds, bool padded, Int maxCount) {
    const Duration duration(seconds);
    const std::size_t first = duration.largestUnit();
    if (first == Duration::Seconds && padded) return fmt::format("00:{:02}", duration.units[first]);

    // A count below 2 means no limit. With 2, 93784 seconds stop after the hours and give "1:02".
    const std::size_t end = std::min<std::size_t>(first + (maxCount >= 2 ? maxCount : 4), duration.units.size());
    std::string text = numberText(duration.units[first]);
    for (std::size_t unit = first + 1; unit < end; ++unit) text += fmt::format(":{:02}", duration.units[unit]);
    return text;
}

Countdown getCoolTimeStr(double seconds, Int kind) {
    // Rounding up before the split lets a remaining 0.2 seconds still show "00:01", and 59.2 show
    // "01:00".
    const double whole = std::ceil(seconds);
    const auto [days, hoursOfDay, minutes, rest] = Duration(whole).units;
    const Int hours = days * 24 + hoursOfDay;
    if (hours > 0 && kind == 2) return {fmt::format("{}:{:02}", hours, minutes), whole};
    if (hours > 0 && kind == 3) return {fmt::format("{}:{:02}:{:02}", hours, minutes, rest), whole};
    return {fmt::format("{:02}:{:02}", minutes, rest), whole};
}

std::string g_getTimeDate2(Int instant) {
    const std::tm date = localTime(instant);
    return concat(yearOf(date), "/", monthOf(date), "/", date.tm_mday, "/");
}

std::string g_getTimeDate2D(Int instant) {
    const std::tm date = localTime(instant);
    return concat(monthOf(date), "月", date.tm_mday, "日");
}

std::string g_getTime2D(Int instant, Int kind) {
    const std::tm time = localTime(instant);
    return concat(time.tm_hour, "点", time.tm_min, "分", kind == 2 ? "" : concat(time.tm_sec, "秒"));
}

std::string g_getTime2(Int instant) {
    const std::tm time = localTime(instant);
    return concat(time.tm_hour, ":", time.tm_min, ":", time.tm_sec);
}

Int getDatesNum(int year, int month) {
    // One hour before the next month begins is still the last day of this one, whose number is the
    // month's length. For December, localMidnight carries month 13 over.
    return localTime(localMidnight(year, month + 1, 1) - kSecondsPerHour).tm_mday;
}

std::string g_getDayAmount(Int instant) {
    const std::tm date = localTime(instant);
    return numberText(getDatesNum(yearOf(date), monthOf(date)));
}

bool g_bTimeDate(Int instant, Int now) {
    return g_getDaytime(instant) == g_getDaytime(now);
}

Int g_getDaytime(Int instant, Int seconds) {
    const std::tm date = localTime(instant);
    // Rebuilding midnight from the date, rather than cutting to multiples of 86400, respects the
    // time zone and days of 23 or 25 hours.
    return localMidnight(yearOf(date), monthOf(date), date.tm_mday) + seconds;
}

std::optional<Int> g_string2time(std::string_view date) {
    if (date.size() != 8) return std::nullopt;
    const std::string digits(date);
    return midnightOf({digits.substr(0, 4), digits.substr(4, 2), digits.substr(6)});
}

bool g_bTimeDateInTime(std::string_view date, Int seconds, Int now) {
    const auto start = g_string2time(date);
    // Both ends count as inside. The sum saturates, so a huge duration cannot wrap round to a time
    // before the start.
    return start && now >= *start && now <= saturatingSum(*start, seconds);
}

std::optional<Int> getWeekNum(std::string_view date) {
    const auto midnight = midnightOf(split(date, "-"));
    return midnight ? std::optional(getWeekNum2(*midnight)) : std::nullopt;
}

Int getWeekNum2(Int instant) {
    const int sinceSunday = localTime(instant).tm_wday;
    return sinceSunday == 0 ? 7 : sinceSunday;
}

CalendarSpan timediff(Int later, Int earlier) {
    const std::tm to = standardTime(later);
    const std::tm from = standardTime(earlier);
    bool borrowed = false;
    // Subtracts as on paper. `borrowed` passes from one call to the next, so the calls must run
    // from seconds up to years.
    const auto field = [&](int difference, int range) {
        difference -= borrowed;
        borrowed = difference < 0;
        return borrowed ? difference + range : difference;
    };

    CalendarSpan span;
    span.sec = field(to.tm_sec - from.tm_sec, 60);
    span.min = field(to.tm_min - from.tm_min, 60);
    span.hour = field(to.tm_hour - from.tm_hour, 24);
    // A borrowed month has the length of the month of `earlier`: from 30 January to 2 February, 2
    // - 30 + 31 gives 3 days.
    span.day = field(to.tm_mday - from.tm_mday, static_cast<int>(getDatesNum(yearOf(from), monthOf(from))));
    span.month = field(to.tm_mon - from.tm_mon, 12);
    // Nothing lies above the year to borrow from, so it turns negative when `later` comes before
    // `earlier`.
    span.year = field(to.tm_year - from.tm_year, 0);
    return span;
}

}  // namespace lair
