/*
 * Connects the host's pause and resume events to messages for the server. The constructor installs
 * both handlers, and each one returns early unless login has succeeded and the battle window
 * exists.
 */
#include "app/views/PauseAndResume.h"

#include "app/common/WndMgr.h"
#include "app/control/baseConTrol.h"
#include "app/control/bat/Treasury.h"
#include "app/msg/svSendMsgControl.h"
#include "config/GameDataMgr.h"
#include "platform/host/NativeHost.h"
#include "player/Player.h"
#include "public/define/RequestCodes.h"

namespace lair {

PauseAndResume::PauseAndResume(const App& context) : app(context) {
    // The host keeps these callbacks while the lambdas capture this object, hence the lifetime_
    // guard around both.
    app.host.callbacks.g_AppPauseCallBack = lifetime_.guard([this] { g_AppPauseCallBack(); });
    app.host.callbacks.g_AppResumeCallBack = lifetime_.guard([this] { g_AppResumeCallBack(); });
}

void PauseAndResume::g_AppPauseCallBack() const {
    if (!inGame()) return;
    // Zeroed here and again on resume, so nothing counted before the switch carries over.
    app.g_baseConTrol->aseTime = 0;
    app.g_svSendMsgControl->request_time({}, TimeRequest::setClock);
    app.g_svSendMsgControl->request_msgString(ValueRequest::onlineTime, {}, app.g_baseConTrol->onlineTime);
}

void PauseAndResume::g_AppResumeCallBack() const {
    if (!inGame()) return;
    app.treasury->getOff(app.player->dungeon());
    app.g_baseConTrol->aseTime = 0;
    app.g_svSendMsgControl->request_time({}, TimeRequest::heartbeat, app.g_GameDataMgr->curGVersion);
}

bool PauseAndResume::inGame() const {
    // `loginSucc` alone would still hold on the login screen after a kick.
    return app.g_GameDataMgr->loginSucc && app.g_WndMgr->getWnd(wnd::kBattle) != nullptr;
}

}  // namespace lair
