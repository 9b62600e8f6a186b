/*
 * Handles the messages that concern the session as a whole, and holds the one way out of it,
 * BackToRelogin. Errors, kicks and the time answer can each lead there, either at once or after
 * the player confirms a dialog. The remaining answers store what little they carry and then run
 * the callback waiting under their response tag. That callback comes last, so it finds the new
 * data in place.
 */
#include "app/serverContorl/svResponseMsgControl.h"

#include "app/common/CTimer.h"
#include "app/common/ErrorReports.h"
#include "app/common/LoginCycle.h"
#include "app/common/ServerClock.h"
#include "app/control/baseConTrol.h"
#include "app/control/bat/batContorl.h"
#include "app/views/leftover/dialogs/GMcPanle2.h"
#include "app/views/panle/quedingItem.h"
#include "app/views/panle/quedingItem2.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "config/Settings.h"
#include "platform/host/NativeHost.h"
#include "proto/nty_kickoff.h"
#include "proto/response_cmdMsg.h"
#include "proto/response_error.h"
#include "proto/response_setName.h"
#include "proto/response_time.h"
#include "proto/response_videoAD.h"
#include "public/define/RequestCodes.h"
#include "public/define/Vocabulary.h"

namespace lair {
namespace {

constexpr Int kErrorColor = 1;

}  // namespace

svResponseMsgControl::svResponseMsgControl(App& context) : Answers(context) {
    on(&svResponseMsgControl::response_error);
    on(&svResponseMsgControl::response_time);
    on(&svResponseMsgControl::nty_kickoff);
    on(&svResponseMsgControl::response_setName);
    on(&svResponseMsgControl::response_cmdMsg);
    on(&svResponseMsgControl::response_videoAD);
}

void svResponseMsgControl::BackToRelogin() {
    // Neither the battle's loop nor a late answer may act on the scene that is about to go.
    app.g_Timer->clearAllTimer();
    app.connection->Close();
    app.loginCycle->openUpdateScreen();
}

void svResponseMsgControl::response_error(const proto::response_error& error) {
    const auto code = error.errorTiShi;
    const auto text = error.szerror.value_or("");
    // An error without a code matches none of these comparisons and reaches the last line, where
    // its own text is shown if the status is failed.
    if (code == ErrorCode::noPlayer) return BackToRelogin();
    if (code == ErrorCode::toast) return toast(text, {.colorID = kErrorColor});
    if (code == ErrorCode::notice) return app.g_quedingItem2->openWnd(text);
    if (code == ErrorCode::uploadLog) return uploadLog(error.szerror);
    // Desktop drops this error silently; elsewhere it continues to the lookup below.
    if (code == ErrorCode::phonesOnly && app.g_Cfg->isDesktop()) return;
    // A text known for the code wins over the one sent by the server.
    if (const auto known = code ? g_serverText(*code) : std::nullopt) return toast(*known, {.colorID = kErrorColor});
    if (error.status == Status::failed) toast(text, {.colorID = kErrorColor, .testIndex = 2});
}

void svResponseMsgControl::uploadLog(const std::optional<std::string>& reason) {
    app.g_Cfg->Debug = true;
    // Compared with the last reason uploaded, so a repeated request uploads once. Reasons A, A, B,
    // A give three uploads if A was not the one stored before.
    if (reason != app.g_GameDataMgr->gCurszerror) {
        app.log.cclog("the server asks for the log:", reason);
        app.errorReports->g_suploadlog1();
        app.g_GameDataMgr->gCurszerror = reason;
    }
    app.g_Cfg->Debug = false;
}

void svResponseMsgControl::response_time(const proto::response_time& answer) {
    if (answer.status == TimeAnswer::setClock) {
        // A frozen player gets the dialog and nothing else: the clock is not set and the test for
        // leaving at once is not reached.
        if (answer.playerStatus == TimeAnswer::kFrozenPlayer) return tellAndLeave(answer.szerror.value_or(""));
        setClock(answer);
    }
    if (answer.status == TimeAnswer::outdated) tellAndLeave("有新版本，请重启游戏");
    // Checked whatever the status was, so an answer that set the clock can still end the session.
    if (answer.nType != TimeAnswer::kLeaveAtOnce) return;
    app.g_batContorl->pause();
    BackToRelogin();
}

void svResponseMsgControl::setClock(const proto::response_time& answer) {
    if (answer.gVersion) app.g_GameDataMgr->curGVersion = answer.gVersion;
    if (answer.nValue) app.serverClock->g_setCursvTime(*answer.nValue);
    app.g_baseConTrol->scheduGameTime();
    app.responseTags->openResponseTagFunc(responseTag::time, answer.playerStatus);
}

void svResponseMsgControl::nty_kickoff(const proto::nty_kickoff& notice) {
    // A warning of a coming shutdown, or a kick before login has succeeded, is only shown; the
    // connection stays open.
    if (notice.errortype == KickReason::shutdownSoon || !app.g_GameDataMgr->loginSucc) {
        return toast(notice.desc.value_or(""), {.testIndex = -2});
    }
    // Set before leaving, so the flag is already up when the connection closes.
    app.g_GameDataMgr->KickoffType = true;
    BackToRelogin();
}

void svResponseMsgControl::ProcessNtyKickOff(Int reason) {
    if (reason == KickReason::loggedInElsewhere) return tellAndLeave("账号在其他地方登录");
    if (reason == KickReason::damagedAccount) return tellAndLeave("账号数据受损");
    // The empty action means that the button does not lead to a new login, unlike the two reasons
    // above.
    if (reason == KickReason::maintenance) return tell("服务器正在维护中..即将开启", [] {});
    if (reason == KickReason::endApp) return app.host.endApp();
    if (reason != KickReason::storeUpdate) return;
    tell("商店更新最新版本",
         [this] { app.host.openURL(app.g_Cfg->isAndroid() ? app.settings.appURLTapTap : app.settings.g_Harn_URL); });
}

void svResponseMsgControl::response_setName(const proto::response_setName& answer) {
    if (answer.status == Status::ok && answer.name) app.g_GameDataMgr->nickname = *answer.name;
    // Runs after a refusal too; only the nickname depends on success.
    app.responseTags->openResponseTagFunc(responseTag::setName);
}

void svResponseMsgControl::response_cmdMsg(const proto::response_cmdMsg& answer) {
    // Only this command concerns the panel, but the callback below runs for every command.
    if (answer.cmd == GmCommand::newPlayer) app.leftovers->g_GMcPanle2->takeAnswer(answer);
    app.responseTags->openResponseTagFunc(responseTag::cmdMsg, answer.value2);
}

void svResponseMsgControl::response_videoAD(const proto::response_videoAD&) {
    app.responseTags->openResponseTagFunc(responseTag::videoAD);
}

void svResponseMsgControl::tell(std::string text, Callback action) {
    // The actions capture this object, so they are tied to its lifetime in case the dialog
    // outlives it.
    app.g_quedingItem->openWnd({.dec = std::move(text), .qdFunc = lifetime_.guard(std::move(action)), .text1 = "确定"});
}

// Nothing is closed until the button is pressed.
void svResponseMsgControl::tellAndLeave(std::string text) {
    tell(std::move(text), [this] { BackToRelogin(); });
}

}  // namespace lair
