/*
 * Makes the rules once the frame, the connection and the records exist, so their constructors may
 * use those but not the battles or dialogs, whose slots are still null. `g_newGuide` gets its
 * views later, from connectHooks.
 */
#include "app/control/RewardedAds.h"
#include "app/control/baseConTrol.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/newGuide.h"
#include "app/control/roleAttConTrol.h"
#include "app/control/taskConTrol.h"
#include "app/control/tianfuConTrol.h"
#include "app/control/zbContorl.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/PauseAndResume.h"

namespace lair {

/// The game rules.
void ApplicationLayer::loadRules() {
    g_LoadFile(app.g_iconConTrol);
    g_LoadFile(app.g_getNameConTrol);
    g_LoadFile(app.g_baseConTrol);
    g_LoadFile(app.g_taskConTrol);
    g_LoadFile(app.g_gNodeConTrol);
    g_LoadFile(app.g_roleAttConTrol);
    g_LoadFile(app.g_mathConTrol);
    g_LoadFile(app.g_zbContorl);
    g_LoadFile(app.g_tianfuConTrol);
    g_LoadFile(app.g_newGuide);
    g_LoadFile(app.rewardedAds);
    // It has no slot, so it is merely kept alive until the layer goes.
    own<PauseAndResume>();
}

}  // namespace lair
