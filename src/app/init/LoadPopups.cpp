/*
 * Makes the dialogs that other code reaches through slots of `app` and not through the window or
 * panel table.
 */
#include "app/init/ApplicationLayer.h"
#include "app/views/bag/B_BagSelect.h"
#include "app/views/guide/A_story.h"
#include "app/views/guide/newGuideWnd.h"
#include "app/views/login/loadScene.h"
#include "app/views/panle/A_Error.h"
#include "app/views/panle/GMcPanle.h"
#include "app/views/panle/b_helpPanle.h"
#include "app/views/panle/quedingItem.h"
#include "app/views/panle/quedingItem2.h"
#include "app/views/panle/touchDDPanle.h"

namespace lair {

/// The shared dialogs, and the login screen.
void ApplicationLayer::loadPopups() {
    g_LoadFile(app.g_quedingItem);
    g_LoadFile(app.g_newGuideWnd);
    g_LoadFile(app.g_quedingItem2);
    g_LoadFile(app.g_b_helpPanle);
    g_LoadFile(app.g_touchDDPanle);
    g_LoadFile(app.g_GMcPanle);
    g_LoadFile(app.g_A_story);
    g_LoadFile(app.g_A_Error);
    g_LoadFile(app.g_B_BagSelect);
    // It is only made here. Client::showLoginScreen opens it after load() has returned, when the
    // tables, answer handlers and hooks are in place.
    g_LoadFile(app.g_loadScene);
}

}  // namespace lair
