/*
 * Calls methods of the Android activity by name and carries its login answers through to the login
 * screen. A QQ answer is kept in g_gameMsg while the anti-addiction check runs; the check's answer
 * then replays it and leads to QQLogin(). A TapTap answer only stores the account and
 * G_taptapOpenid, which VisitorLogin() gets once a check is answered with LogType YK. LogType
 * decides between the two, so it must be set before the check answers. Calls into the activity end
 * in call(), and g_loadScene() gives null once the screen's lifetime is over.
 */
#include "app/common/velk_GCCFunc_android.h"

#include "app/common/Process.h"
#include "config/Cfg.h"
#include "config/Log.h"

namespace lair {
namespace {

using Bridge = velk_GCCFunc_android;
namespace registration = host::registration;

constexpr Int kSexNotTold = 100;

}  // namespace

void Bridge::listenForLogins(AndroidLoginScreen& screen, const Lifetime& screenLifetime) {
    LogType = g_logType::none;
    // The screen is set before the callbacks are registered, so an answer that comes at once
    // already finds it.
    screen_ = &screen;
    screenLifetime_ = screenLifetime.watch();
    API_LoginCallBack_android(
        lifetime_.guard([this](const std::string& answer) { g_androidLoginFunc(answer, Check::pending); }));
    API_TaptapLogin_callback(lifetime_.guard([this](const std::string& answer) { g_LoginTapTapCallback(answer); }));
    API_AntiAddCallBack_android(lifetime_.guard([this](const std::string&) { g_androidAntiAddFunc(); }));
}

void Bridge::g_androidLoginFunc(const std::string& answer, Check check) {
    const auto account = readTableText(answer);
    if (!account || !account->text("UserId")) return;
    g_userLoginData = account;
    if (!g_loadScene()) return;

    // UserId 123 gives 123AndroidQQ, and the check and the login use the same value.
    const std::string openid = *account->text("UserId") + "AndroidQQ";
    if (check == Check::passed) {
        return g_loadScene()->QQLogin(account->text("getToken").value_or(""), openid, account->text("nickName"),
                                      kSexNotTold);
    }
    // Must be stored before the check starts, because g_androidAntiAddFunc() reads it when the
    // answer comes.
    g_gameMsg = answer;
    g_androidISShowAntiFunc(openid);
}

void Bridge::g_LoginTapTapCallback(const std::string& answer) {
    const auto account = readTableText(answer);
    if (!account) return;
    g_userLoginData = account;
    if (g_loadScene()) G_taptapOpenid = account->text("openid");
}

void Bridge::g_androidISShowAntiFunc(const std::string& openid, std::optional<g_logType> kind) {
    // On other platforms LogType is left unchanged too.
    if (!app.g_Cfg->isAndroid()) return;
    if (kind) LogType = *kind;
    API_AntiAdd_android(openid);
}

void Bridge::g_androidAntiAddFunc() {
    if (!g_loadScene()) return;
    // With LogType none, the check's answer ends in the error text.
    switch (LogType) {
        case g_logType::QQ: return g_androidLoginFunc(g_gameMsg, Check::passed);
        case g_logType::YK: return g_loadScene()->VisitorLogin(G_taptapOpenid);
        default: return g_loadScene()->showLoginError(concat("==登录Erro=====", LogType));
    }
}

Bridge::Result Bridge::API_Package_android_callback(Answer answer) const {
    return keep(registration::kChannel, std::move(answer));
}

Bridge::Result Bridge::API_getPackage_android() const {
    return API_android_Func("getPackageIds");
}

Bridge::Result Bridge::API_playAds_android_callback(Answer answer) const {
    return keep(registration::kAds, std::move(answer));
}

Bridge::Result Bridge::API_playAds_android() const {
    return API_android_Func("showAd");
}

Bridge::Result Bridge::API_ADDQQ_android(const std::string& joinKey) const {
    // The zero only fills the int parameter that callWithText() sends.
    return callWithText("joinQQGroup", joinKey, Int{0});
}

Bridge::Result Bridge::API_LoginCallBack_android(Answer answer) const {
    return keep(registration::kLogin, std::move(answer));
}

Bridge::Result Bridge::API_TaptapLogin_callback(Answer answer) const {
    return keep(registration::kTapTapLogin, std::move(answer));
}

Bridge::Result Bridge::API_AntiAddCallBack_android(Answer answer) const {
    // Sends kLogin as the text, where keep() would repeat the method's own name.
    return callWithText(registration::kAntiAddiction, registration::kLogin, std::move(answer));
}

Bridge::Result Bridge::API_initLogin_android(g_logType kind) const {
    return call({"initLogin", "(I)V", {static_cast<Int>(kind)}});
}

Bridge::Result Bridge::API_AntiAdd_android(const std::string& openid) const {
    return callWithText("AntiAdd", openid, Int{0});
}

Bridge::Result Bridge::API_taptapLogin() const {
    return API_android_Func("taptapLogin");
}

Bridge::Result Bridge::API_taptapLogOut() const {
    return API_android_Func("taptaplogOut");
}

Bridge::Result Bridge::callJavaMusicVolume(double volume) const {
    return setVolume("setMediaVolume", volume);
}

Bridge::Result Bridge::API_android_Func(const std::string& method) const {
    return call({method, "()V"});
}

Bridge::Result Bridge::setVolume(const std::string& method, double volume) const {
    // The cast drops the fraction, so 79.9 becomes 79.
    return callWithText(method, "setReloginCallBack", static_cast<Int>(volume));
}

/// Hands the activity a function to answer through.
Bridge::Result Bridge::keep(const std::string& method, Answer answer) const {
    return callWithText(method, method, std::move(answer));
}

Bridge::Result Bridge::callWithText(const std::string& method, const std::string& text, host::Argument value) const {
    // The signature is that of a void Java method taking a string and an int; an Answer travels in
    // the int's place.
    return call({method, "(Ljava/lang/String;I)V", {text, std::move(value)}});
}

Bridge::Result Bridge::call(const host::ActivityCall& call) const {
    const Result result = app.host.callActivity(call);
    // Tests for an empty optional, so a result of 0 counts as success. Only the method's name is
    // logged, as the arguments may hold an openid.
    if (!result) app.log.cclog("AppActivity call failed:", call.method);
    return result;
}

}  // namespace lair
