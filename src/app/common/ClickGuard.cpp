/*
 * Accepts a click once the pause since the last accepted one is over, and otherwise tells the
 * player how long to wait.
 */
#include "app/common/ClickGuard.h"

#include "app/common/Frame.h"
#include "app/common/_action.h"
#include "platform/core/Clock.h"
#include "public/text/Concat.h"

namespace lair {

bool ClickGuard::refuses(std::optional<Int>& lastAccepted, Int pauseSeconds) {
    const Int now = app.clock.seconds();
    // With a pause of 5, a click 2 seconds later has 3 left. A refused click does not restart the
    // pause.
    const Int secondsLeft = lastAccepted ? pauseSeconds - (now - *lastAccepted) : 0;
    if (secondsLeft <= 0) {
        lastAccepted = now;
        return false;
    }
    app.g_action->ts_vorn_antion(concat("点击太快了 ", secondsLeft, "秒后再试"), {.testIndex = -2});
    return true;
}

}  // namespace lair
