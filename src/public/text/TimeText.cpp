/*
 * Turns durations, cooldowns and past instants into short Chinese texts. The duration functions
 * split seconds into days, hours, minutes and seconds through Duration and start at its largest
 * unit; getStrTimeByS does the writing, and the two-unit and cooldown forms end in it.
 */
#include "public/text/TimeText.h"

#include <algorithm>

#include "public/number/Whole.h"
#include "public/text/Calendar.h"
#include "public/text/Concat.h"

namespace lair {

std::string getStrTimeByS(double seconds, Int maxCount) {
    static constexpr std::array kWords{"天", "小时", "分", "秒"};
    const Duration duration(seconds);
    const std::size_t first = duration.largestUnit();
    // A lone minute count reads "5分钟"; beside other units the word is "分".
    if (first == Duration::Minutes && maxCount == 1) return concat(duration.units[first], "分钟");

    const std::size_t end = maxCount >= 1 ? std::min<std::size_t>(first + maxCount, kWords.size()) : kWords.size();
    std::string text;
    for (std::size_t unit = first; unit < end; ++unit) text += concat(duration.units[unit], kWords[unit]);
    return text;
}

std::string getStrTimeByS4(double seconds, bool dropZero) {
    const Duration duration(seconds);
    const std::size_t first = duration.largestUnit();
    // Seconds have no unit after them, so they are ruled out before units[first + 1] is read.
    const bool alone = dropZero && first != Duration::Seconds && duration.units[first + 1] == 0;
    if (alone && first == Duration::Minutes) return concat(duration.units[first], "分");
    return getStrTimeByS(seconds, alone ? 1 : 2);
}

Countdown getCoolTimeStr1(Int now, Int start, double cooldown, Int maxCount) {
    // Both instants become doubles before the subtraction, so it cannot overflow an integer. A
    // finished cooldown gives 0.
    const double left = std::max(cooldown - (static_cast<double>(now) - static_cast<double>(start)), 0.0);
    return {getStrTimeByS(left, maxCount), left};
}

std::string getStrTime(Int instant, Int now, bool withMinutes) {
    struct Span {
        Int from;
        Int unit;
        const char* word;
    };
    // Largest first, since the first match wins. Months start at 35 days: 34 days read "4周前", 35
    // "1月前".
    static constexpr Span kSpans[] = {
        {360 * kSecondsPerDay, 360 * kSecondsPerDay, "年前"}, {35 * kSecondsPerDay, 30 * kSecondsPerDay, "月前"},
        {7 * kSecondsPerDay, 7 * kSecondsPerDay, "周前"},     {kSecondsPerDay, kSecondsPerDay, "天前"},
        {kSecondsPerHour, kSecondsPerHour, "小时前"},         {kSecondsPerMinute, kSecondsPerMinute, "分钟前"},
    };

    const Int ago = saturatingDifference(now, instant);
    if (withMinutes && ago >= kSecondsPerHour && ago < kSecondsPerDay) {
        return concat(ago / kSecondsPerHour, "小时", ago % kSecondsPerHour / kSecondsPerMinute, "分钟前");
    }
    for (const Span& span : kSpans) {
        if (ago >= span.from) return concat(ago / span.unit, span.word);
    }
    // Under a minute, or an instant still ahead of `now`.
    return "刚刚";
}

std::string g_getTimeDate(Int instant) {
    const std::tm date = localTime(instant);
    return concat(date.tm_year + Int{1900}, ".", date.tm_mon + 1, ".", date.tm_mday);
}

}  // namespace lair
