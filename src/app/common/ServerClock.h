#pragma once

#include <optional>

#include "platform/core/Int.h"

namespace lair {

class Clock;
class Log;

/// The game server's time in whole seconds. It is a counter: answers set it and the game ticker advances it, so
/// changing the device's clock shortens no countdown. Only until the first answer does the device's clock stand in.
class ServerClock {
public:
    ServerClock(const Clock& deviceClock, const Log& log) : deviceClock_(deviceClock), log_(log) {}

    Int g_getCursvTime();
    void g_setCursvTime(Int time);
    /// Gives the new time.
    Int g_addCursvTime(Int seconds);

private:
    const Clock& deviceClock_;
    const Log& log_;
    std::optional<Int> time_;
};

}  // namespace lair
