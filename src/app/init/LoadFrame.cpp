#include "app/common/ClickGuard.h"
#include "app/common/FrameHooks.h"
#include "app/common/cfgMsg.h"
#include "app/common/scheduleTime.h"
#include "app/init/ApplicationLayer.h"

namespace lair {

/// The client frame.
void ApplicationLayer::loadFrame() {
    g_LoadFile(app.hooks);
    g_LoadFile(app.g_cfgMsg).loadAllDb();
    g_LoadFile(app.g_scheduleTime, app.stage);
    g_LoadFile(app.clickGuard);
}

}  // namespace lair
