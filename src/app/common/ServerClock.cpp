/*
 * Keeps one time counter that is set within plus or minus kEndOfTime or moved on by adding; a read
 * or add before that seeds it from the device's clock.
 */
#include "app/common/ServerClock.h"

#include <algorithm>

#include "config/Log.h"
#include "platform/core/Clock.h"
#include "public/text/Calendar.h"

namespace lair {

Int ServerClock::g_getCursvTime() {
    if (!time_) {
        time_ = deviceClock_.seconds();
        log_.cclog("===== not g_cursvTime====");
    }
    return *time_;
}

void ServerClock::g_setCursvTime(Int time) {
    time_ = std::clamp(time, -kEndOfTime, kEndOfTime);
}

Int ServerClock::g_addCursvTime(Int seconds) {
    time_ = g_getCursvTime() + seconds;
    return *time_;
}

}  // namespace lair
