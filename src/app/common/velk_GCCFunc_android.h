#pragma once

#include <optional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/host/NativeHost.h"
#include "public/text/TableText.h"

namespace lair {

struct Process;

/// The Android login that is under way.
enum class g_logType : Int { none = 0, QQ = 1, YK = 2 };

/// What the Android logins need of the login screen.
class AndroidLoginScreen {
public:
    virtual void QQLogin(const std::string& accessToken, const std::string& openid,
                         const std::optional<std::string>& nickname, std::optional<Int> sex) = 0;
    virtual void VisitorLogin(const std::optional<std::string>& openid) = 0;
    virtual void showLoginError(const std::string& text) = 0;

protected:
    ~AndroidLoginScreen() = default;
};

/// The calls into the Android activity, and the logins that its answers carry forward: the account first, then the
/// anti-addiction check, and only then the login screen's request. The answers hold tokens, so none is ever logged.
class velk_GCCFunc_android {
public:
    /// The method's result, or nothing when the call failed.
    using Result = std::optional<Int>;
    using Answer = host::AnswerCallback;

    explicit velk_GCCFunc_android(const Process& app) : app(app) {}

    g_logType LogType = g_logType::none;
    /// The last QQ or TapTap login answer.
    std::optional<DataTable> g_userLoginData;
    std::optional<std::string> G_taptapOpenid;

    /// Starts with no login under way, and sends the host's login answers to this screen for as long as it lives.
    void listenForLogins(AndroidLoginScreen& screen, const Lifetime& screenLifetime);
    /// Starts the anti-addiction check for this identity.
    void g_androidISShowAntiFunc(const std::string& openid, std::optional<g_logType> kind = {});

    Result API_Package_android_callback(Answer answer) const;
    Result API_getPackage_android() const;
    Result API_playAds_android_callback(Answer answer) const;
    Result API_playAds_android() const;
    Result API_ADDQQ_android(const std::string& joinKey) const;
    Result API_LoginCallBack_android(Answer answer) const;
    Result API_TaptapLogin_callback(Answer answer) const;
    Result API_AntiAddCallBack_android(Answer answer) const;
    Result API_initLogin_android(g_logType kind) const;
    Result API_AntiAdd_android(const std::string& openid) const;
    Result API_taptapLogin() const;
    Result API_taptapLogOut() const;
    /// From 0 to 100.
    Result callJavaMusicVolume(double volume) const;
    /// Calls a method that takes no argument.
    Result API_android_Func(const std::string& method) const;

    // Offered by the activity, but not used by the game.

    struct OppoRole {
        std::string roleId;
        std::string roleName;
        Int roleLevel = 0;
        std::string playerId;
        std::string realmName;
        std::string extra;
    };
    enum class OppoAction : Int { reportRole = 2, verifyIdentity = 3, logIn = 4, newestVersion = 5 };

    Result callJavaEffVolume(double volume) const;
    Result API_relogin_android_callback(Answer answer) const;
    Result API_antiCallBack_android(Answer answer) const;
    Result API_playBannerAd_android() const;
    Result API_initAds_android() const;
    Result API_initAll_android();
    Result API_getUserMsg_android() const;
    Result API_setAntiAddictGameStart_android() const;
    Result API_setAntiAddictGameEnd_android() const;
    Result API_tokenCallBack_android_OPPO(Answer answer) const;
    Result API_UpdateRole_android_OPPO(const OppoRole& role) const;
    Result API_doGetTokenAndSsoid_android_OPPO() const;
    Result API_setAntiAddictGameStart_android_OPPO() const;
    Result API_sdkDoLoignOppo_android_OPPO() const;
    Result API_getNewestVersion_android_OPPO() const;
    /// Does nothing on other channels.
    void g_OPPOConTorl(OppoAction action, const OppoRole& role) const;
    void g_reloginFunc_android() const;

private:
    enum class Check { pending, passed };

    void g_androidLoginFunc(const std::string& answer, Check check);
    void g_LoginTapTapCallback(const std::string& answer);
    void g_androidAntiAddFunc();
    AndroidLoginScreen* g_loadScene() const { return screenLifetime_.expired() ? nullptr : screen_; }

    Result call(const host::ActivityCall& call) const;
    Result callWithText(const std::string& method, const std::string& text, host::Argument value) const;
    Result setVolume(const std::string& method, double volume) const;
    Result keep(const std::string& method, Answer answer) const;

    const Process& app;
    /// The QQ login answer that waits for the anti-addiction check.
    std::string g_gameMsg;
    bool GinitAll = false;
    AndroidLoginScreen* screen_ = nullptr;
    Lifetime::Watch screenLifetime_;
    Lifetime lifetime_;
};

}  // namespace lair
