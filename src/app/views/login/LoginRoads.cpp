/*
 * Brings the login buttons and the hosts' answers down to one kind of request. On Android the
 * guest and QQ buttons hand over to the bridge. The other presses lead to the developer account on
 * a desktop, to a guest id, or for QQ and WeChat to a stored token or else the host's own login.
 * The iOS host's result comes back through WechatLogin, which goes on to WeChatLogin or QQLogin.
 * The roads that log in here end in send, which adds the chosen server.
 */
#include "app/views/login/LoginRoads.h"

#include "app/checkUpdate/fwqNode.h"
#include "app/common/Installation.h"
#include "app/common/_action.h"
#include "app/msg/WebSocket.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "config/Settings.h"
#include "platform/core/Clock.h"
#include "platform/host/NativeHost.h"
#include "platform/storage/KeyValueStore.h"
#include "proto/req_login.h"
#include "public/define/LoginType.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

using namespace g_LoginType;

constexpr Int kSecondsBetweenPresses = 5;
// What a guest reports as `sex`.
constexpr Int kAndroidGuest = 100;
constexpr Int kIosGuest = 1;

/// The result codes of the iOS host's logins.
enum HostResult : Int { weChatDone, qqDone, weChatCancelled, qqCancelled, weChatFailed, qqFailed };

}  // namespace

// On Android true means that the bridge has taken over, not that a login was sent; acceptPress is
// asked in guestLogin, not here.
bool LoginRoads::guestPressed() {
    if (!app.g_Cfg->isAndroid()) return guestLogin(std::nullopt);
    app.androidBridge->LogType = g_logType::YK;
    if (isTapTapBuild()) {
        app.androidBridge->API_taptapLogin();
    } else {
        app.androidBridge->g_androidISShowAntiFunc(GetDeviceID() + "harn");
    }
    return true;
}

bool LoginRoads::qqPressed() {
    if (!app.g_Cfg->isAndroid()) return BtnQQLogin();
    app.androidBridge->LogType = g_logType::QQ;
    app.androidBridge->API_initLogin_android(g_logType::QQ);
    return true;
}

bool LoginRoads::BtnQQLogin() {
    if (!acceptPress()) return false;
    if (app.g_Cfg->isDesktop()) {
        developerLogin();
    } else if (const auto token = app.store.getString(kQQTokenKey); !token.empty()) {
        QQQuickLogin(token);
    } else {
        app.host.API_qqLogin();
    }
    return true;
}

bool LoginRoads::BtnWeChatLogin() {
    if (!acceptPress()) return false;
    if (app.g_Cfg->isDesktop()) {
        developerLogin();
    } else if (const auto token = app.store.getString(kWeChatTokenKey); !token.empty()) {
        WeChatQuickLogin(token);
    } else {
        app.host.API_WechatLogin();
    }
    return true;
}

bool LoginRoads::guestLogin(const std::optional<std::string>& openid) {
    // Comes before acceptPress, so guest presses on a desktop are neither limited nor counted,
    // unlike those for QQ and WeChat.
    if (app.g_Cfg->isDesktop()) {
        developerLogin();
        return true;
    }
    if (!acceptPress()) return false;

    const bool android = app.g_Cfg->isAndroid();
    std::string guest = openid.value_or(GetDeviceID());
    // On Android the package is part of the guest's id: "ab12" becomes "ab12sorvel" in one package
    // and "ab12TapTap" in any other. With a changed suffix, existing guests would log in under
    // another id.
    if (android) guest += app.g_Cfg->G_PackageName == app.settings.PackageName.sorvel ? "sorvel" : "TapTap";
    send({.type = loginTypeVisitor,
          .devicetoken = guest,
          .openid = guest,
          .accesstoken = app.settings.guestAccessToken,
          .sex = android ? kAndroidGuest : kIosGuest});
    return true;
}

void LoginRoads::developerLogin() {
    send({.type = loginTypeGM,
          .devicetoken = app.settings.developerDeviceToken,
          .openid = app.settings.developerAccountId,
          .accesstoken = app.settings.guestAccessToken});
}

void LoginRoads::QQLogin(const std::string& accessToken, const std::string& openid,
                         const std::optional<std::string>& nickname, std::optional<Int> sex) {
    // Android appends the number of the login type to the openid, so changing that constant would
    // also change the id sent for a player.
    const bool android = app.g_Cfg->isAndroid();
    send({.type = android ? loginTypeQQAndroid : loginTypeQQAuth,
          .devicetoken = GetDeviceID(),
          .openid = android ? concat(openid, loginTypeQQAndroid) : openid,
          .accesstoken = accessToken,
          .sex = sex,
          .nickname = nickname});
}

void LoginRoads::WeChatLogin(const std::string& accessToken, const std::string& openid) {
    send({.type = loginTypeWeiXinAuth, .devicetoken = GetDeviceID(), .openid = openid, .accesstoken = accessToken});
}

void LoginRoads::QQQuickLogin(const std::string& refreshToken) {
    quickLogin(loginTypeQQToken, refreshToken);
}

void LoginRoads::WeChatQuickLogin(const std::string& refreshToken) {
    quickLogin(loginTypeWeiXinToken, refreshToken);
}

void LoginRoads::quickLogin(Int kind, const std::string& refreshToken) {
    // This road has no openid from the platform, so the device id takes its place, and the refresh
    // token travels as the access token.
    send({.type = kind, .devicetoken = GetDeviceID(), .openid = GetDeviceID(), .accesstoken = refreshToken});
}

void LoginRoads::WechatLogin(Int code, const std::string& accessToken, const std::string& openid) {
    // The codes count from 0 in the order of HostResult, so 0 is WeChat done and 5 is QQ failed;
    // reordering the names would misread the host. A cancelled login keeps the stored token, a
    // failed one drops its own, and an unknown code drops both.
    switch (code) {
        case weChatDone: WeChatLogin(accessToken, openid); return app.store.setInteger("logintype", code);
        case qqDone: QQLogin(accessToken, openid, {}, {}); return app.store.setInteger("logintype", code);
        case weChatCancelled: return toast("微信登录取消");
        case qqCancelled: return toast("QQ登录取消");
        case weChatFailed: toast("微信登录发生错误"); return app.store.setString(kWeChatTokenKey, "");
        case qqFailed: toast("QQ登录发生错误"); return app.store.setString(kQQTokenKey, "");
        default:
            toast(concat("登录其他错误", code));
            app.store.setString(kWeChatTokenKey, "");
            app.store.setString(kQQTokenKey, "");
    }
}

bool LoginRoads::isTapTapBuild() const {
    return app.g_Cfg->isAndroid() && app.g_Cfg->G_PackageName == app.settings.PackageName.Taptap;
}

std::string LoginRoads::GetDeviceID() const {
    return app.installation->g_GetDeviceID();
}

// The time of the last press lives in the session data, so the guest, QQ and WeChat buttons share
// one wait. After a press at second 100, one at 103 is told to wait 2 seconds and one at 105
// passes. A refused press does not move the time, so pressing on does not lengthen the wait.
bool LoginRoads::acceptPress() {
    auto& lastPress = app.g_GameDataMgr->lastLoginPress;
    const Int now = app.clock.seconds();
    // A clock that was set back must not lock the player out until it has caught up.
    const bool tooSoon = lastPress && now >= *lastPress && now < *lastPress + kSecondsBetweenPresses;
    if (tooSoon) {
        toast(concat("点击太快了 ", *lastPress + kSecondsBetweenPresses - now, "秒后再试"));
    } else {
        lastPress = now;
    }
    return !tooSoon;
}

void LoginRoads::send(proto::req_login request) {
    const auto server = app.fwqNode->getCurSVID();
    // Without a chosen server nothing goes out; true from a press method says only that the press
    // was accepted.
    if (!server) return;
    request.svID = server->svID;
    app.connection->sendWsSocketData(request);
}

void LoginRoads::toast(std::string_view text) const {
    app.g_action->ts_vorn_antion(text, {.testIndex = kLoginToastRow});
}

}  // namespace lair
