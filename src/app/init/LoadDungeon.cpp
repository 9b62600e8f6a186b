#include "app/control/bat/BattleView.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batBOSSSkillContorl.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batPetSkillContorl.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/dungeon/B_FbBat.h"
#include "app/views/dungeon/batWndContorl.h"

namespace lair {

/// The dungeon battle: its rules first, then what draws it.
void ApplicationLayer::loadDungeon() {
    g_LoadFile(app.g_batContorl);
    g_LoadFile(app.g_batMath);
    g_LoadFile(app.g_batTbMsg);
    g_LoadFile(app.g_batRoleSkillContorl);
    g_LoadFile(app.g_batPetSkillContorl);
    g_LoadFile(app.g_batBOSSSkillContorl);
    g_LoadFile(app.treasury);
    app.recordHooks->reloadMyRoleMsg = [this] { app.g_batContorl->reloadMyRoleMsg(); };
    app.recordHooks->reloadPetMsg = std::bind_front(&batContorl::reloadPetMsg, app.g_batContorl);
    app.recordHooks->reloadPet = [this] { app.g_batContorl->reloadPet(); };

    // This view draws nothing. The battle field puts `g_batWndContorl` in its place when it first opens.
    g_LoadFile(app.battleView);
    g_LoadFile(app.g_batWndContorl);
    app.recordHooks->reloadTreasury = [this] {
        if (auto* field = app.g_WndMgr->getWnd<B_FbBat>()) field->initWndMsg();
    };
}

}  // namespace lair
