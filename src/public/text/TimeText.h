#pragma once

#include <string>

#include "platform/core/Int.h"

// Durations are seconds. Instants are seconds since 1970, shown in the device's time zone. `now` is the server clock.
namespace lair {

/// "1天1小时1分1秒" from the largest unit that is not zero; a `maxCount` of 1 to 3 keeps that many units.
std::string getStrTimeByS(double seconds, Int maxCount = 0);
/// The two largest units; with `dropZero`, the second only when it is not zero.
std::string getStrTimeByS4(double seconds, bool dropZero = false);

struct Countdown {
    std::string text;
    double secondsLeft = 0;
};
/// What is left of a cooldown that began at `start`.
Countdown getCoolTimeStr1(Int now, Int start, double cooldown, Int maxCount = 0);

/// How long ago an instant was: "刚刚", "5分钟前", "2周前".
std::string getStrTime(Int instant, Int now, bool withMinutes = false);
/// "2024.3.5".
std::string g_getTimeDate(Int instant);

}  // namespace lair
