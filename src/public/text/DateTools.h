#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "public/text/TimeText.h"

// Further forms of durations and dates, which no screen in use needs. Dates are those of the device's time zone.
namespace lair {

/// "1d2h3m4s".
std::string getStrTimeByS2(double seconds);
/// "1:02:03:04", or the first two or three units of it. Below a minute the bare seconds, or "00:04" when `padded`.
std::string getStrTimeByS3(double seconds, bool padded = false, Int maxCount = 0);
/// The seconds rounded up as "MM:SS". From an hour on, kind 2 gives "H:MM" and kind 3 "H:MM:SS".
Countdown getCoolTimeStr(double seconds, Int kind = 2);

/// "2024/3/5/".
std::string g_getTimeDate2(Int instant);
/// "3月5日".
std::string g_getTimeDate2D(Int instant);
/// "9点5分0秒"; kind 2 leaves out the seconds.
std::string g_getTime2D(Int instant, Int kind = 1);
/// "9:5:0".
std::string g_getTime2(Int instant);

/// The number of days of a month, counted from 1.
Int getDatesNum(int year, int month);
/// The same for the month of an instant, as a text.
std::string g_getDayAmount(Int instant);
/// Whether both fall on the same day.
bool g_bTimeDate(Int instant, Int now);
/// So many seconds after the midnight that begins the instant's day.
Int g_getDaytime(Int instant, Int seconds = 0);
/// The midnight that begins a date written as "20160202".
std::optional<Int> g_string2time(std::string_view date);
/// Whether `now` lies within so many seconds from the start of that date.
bool g_bTimeDateInTime(std::string_view date, Int seconds, Int now);
/// From 1 for Monday to 7 for Sunday, of a date written as "2016-2-2".
std::optional<Int> getWeekNum(std::string_view date);
Int getWeekNum2(Int instant);

struct CalendarSpan {
    int year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0;

    bool operator==(const CalendarSpan&) const = default;
};
CalendarSpan timediff(Int later, Int earlier);

}  // namespace lair
