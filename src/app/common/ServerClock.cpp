#include "app/common/ServerClock.h"

#include <algorithm>

#include "config/Log.h"
#include "platform/core/Clock.h"

namespace lair {

Int ServerClock::g_getCursvTime() {
    if (!time_) {
        time_ = deviceClock_.seconds();
        log_.cclog("===== not g_cursvTime====");
    }
    return *time_;
}

void ServerClock::g_setCursvTime(Int time) {
    // Far beyond any real date, and small enough that sums and differences of times cannot overflow.
    constexpr Int kEndOfTime = 100'000'000'000;
    time_ = std::clamp(time, -kEndOfTime, kEndOfTime);
}

Int ServerClock::g_addCursvTime(Int seconds) {
    time_ = g_getCursvTime() + seconds;
    return *time_;
}

}  // namespace lair
