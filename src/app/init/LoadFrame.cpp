/*
 * Makes the first singletons of a login, which the constructors in the later lists may use.
 */
#include "app/common/ClickGuard.h"
#include "app/common/FrameHooks.h"
#include "app/common/Sharing.h"
#include "app/common/WndMgr.h"
#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/common/gameMusic.h"
#include "app/common/itemPoolContorl.h"
#include "app/common/numberData.h"
#include "app/common/panleMgr.h"
#include "app/common/scheduleTime.h"
#include "app/init/ApplicationLayer.h"

namespace lair {

/// The client frame.
void ApplicationLayer::loadFrame() {
    g_LoadFile(app.hooks);
    // The tables are read at once, so that whatever is constructed after this line can already
    // look things up in them.
    g_LoadFile(app.g_cfgMsg).loadAllDb();
    // The explicit argument keeps g_LoadFile from passing `app`.
    g_LoadFile(app.g_scheduleTime, app.stage);
    g_LoadFile(app.clickGuard);
    g_LoadFile(app.g_numberData);
    g_LoadFile(app.g_gameMusic);
    g_LoadFile(app.g_gArmature);
    g_LoadFile(app.g_WndMgr);
    g_LoadFile(app.g_panleMgr);
    g_LoadFile(app.g_itemPoolContorl);
    g_LoadFile(app.g_action);
    g_LoadFile(app.sharing);
}

}  // namespace lair
