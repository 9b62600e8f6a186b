#include "app/common/ServerClock.h"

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

Int ServerClock::g_addCursvTime(Int seconds) {
    time_ = g_getCursvTime() + seconds;
    return *time_;
}

}  // namespace lair
