// What the Android activity offers beyond what the game uses.

#include "app/common/LoginCycle.h"
#include "app/common/Process.h"
#include "app/common/velk_GCCFunc_android.h"
#include "config/Cfg.h"
#include "config/Settings.h"

namespace lair {

using Bridge = velk_GCCFunc_android;

Bridge::Result Bridge::callJavaEffVolume(double volume) const {
    // The activity method is called by this exact name, so the spelling must match the activity's.
    return setVolume("setAlermVolume", volume);
}

Bridge::Result Bridge::API_relogin_android_callback(Answer answer) const {
    return keep("setReloginCallBack", std::move(answer));
}

Bridge::Result Bridge::API_antiCallBack_android(Answer answer) const {
    return keep("setAntiCallBackFunc", std::move(answer));
}

Bridge::Result Bridge::API_playBannerAd_android() const {
    return API_android_Func("showBannerAd");
}

Bridge::Result Bridge::API_initAds_android() const {
    // Unlike API_initAll_android(), this goes to the activity on each call.
    return API_android_Func("initAd");
}

Bridge::Result Bridge::API_initAll_android() {
    // The platform test comes first, so a call elsewhere does not use up the single run. GinitAll
    // is set before the activity is called, so a failed call is not repeated either. An empty
    // result can also mean that nothing was called.
    if (!app.g_Cfg->isAndroid() || std::exchange(GinitAll, true)) return std::nullopt;
    return API_android_Func("initAll");
}

Bridge::Result Bridge::API_getUserMsg_android() const {
    return API_android_Func("getUserMsg");
}

Bridge::Result Bridge::API_setAntiAddictGameStart_android() const {
    return API_android_Func("setAntiAddictGameStart");
}

Bridge::Result Bridge::API_setAntiAddictGameEnd_android() const {
    return API_android_Func("setAntiAddictGameEnd");
}

Bridge::Result Bridge::API_tokenCallBack_android_OPPO(Answer answer) const {
    // Goes through keep(), so the constant serves as both the method's name and the text.
    return keep(host::registration::kGameCentreToken, std::move(answer));
}

Bridge::Result Bridge::API_UpdateRole_android_OPPO(const OppoRole& role) const {
    // The signature must list the arguments in the same order: two strings, the int level, then
    // three strings. Another field needs a change in both.
    return call({"ReportUserGameInfoParamOppo",
                 "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {role.roleId, role.roleName, role.roleLevel, role.playerId, role.realmName, role.extra}});
}

Bridge::Result Bridge::API_doGetTokenAndSsoid_android_OPPO() const {
    return API_android_Func("doGetTokenAndSsoid");
}

Bridge::Result Bridge::API_setAntiAddictGameStart_android_OPPO() const {
    // Calls a different activity method from API_setAntiAddictGameStart_android(); g_OPPOConTorl()
    // uses it for verifyIdentity.
    return API_android_Func("doGetVerifiedInfoOppo");
}

Bridge::Result Bridge::API_sdkDoLoignOppo_android_OPPO() const {
    return API_android_Func("sdkDoLoignOppo");
}

Bridge::Result Bridge::API_getNewestVersion_android_OPPO() const {
    return API_android_Func("getNewestVersionCodeOppo");
}

void Bridge::g_OPPOConTorl(OppoAction action, const OppoRole& role) const {
    // Only the package named by PackageName.oppo goes further. The role is read for reportRole
    // alone, and the results are dropped, as call() logs failures.
    if (app.g_Cfg->G_PackageName != app.settings.PackageName.oppo) return;
    switch (action) {
        case OppoAction::reportRole: API_UpdateRole_android_OPPO(role); break;
        case OppoAction::verifyIdentity: API_setAntiAddictGameStart_android_OPPO(); break;
        case OppoAction::logIn: API_sdkDoLoignOppo_android_OPPO(); break;
        case OppoAction::newestVersion: API_getNewestVersion_android_OPPO(); break;
    }
}

void Bridge::g_reloginFunc_android() const {
    // Makes no activity call itself; the login cycle takes over.
    app.loginCycle->openUpdateScreen();
}

}  // namespace lair
