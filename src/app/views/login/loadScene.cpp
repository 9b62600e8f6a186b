/*
 * Builds the login view, wires its buttons and the host's login callback, and holds the login
 * buttons back behind a one-second loading bar. After openWnd has attached the layout and asked
 * for the server texts, showLoading starts the timers, and setBtnVisible later picks the layout
 * from what has arrived. A press goes through loginPressed to one of the methods of roads_, while
 * entry_ holds the callback that takes the view off the screen. The player's answer to the
 * agreement is kept in the key-value store, as 1 or 0.
 */
#include "app/views/login/loadScene.h"

#include "app/checkUpdate/UpdateAddresses.h"
#include "app/checkUpdate/fwqNode.h"
#include "app/checkUpdate/updatewnd.h"
#include "app/common/Installation.h"
#include "app/common/Nodes.h"
#include "app/common/ServerTexts.h"
#include "app/common/cfgMsg.h"
#include "app/common/scheduleTime.h"
#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "config/Settings.h"
#include "platform/audio/Player.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/CfgIds.h"
#include "public/define/Vocabulary.h"

namespace lair {
namespace {

constexpr std::string_view kAgreedKey = "xieyi";
constexpr Int kAgreementPort = 8093;
constexpr Int kPrivacyPort = 8094;

// The host's ids of the two chat apps.
constexpr Int kWeChatApp = 22;
constexpr Int kQQApp = 24;

// The view's controllers.
constexpr std::string_view kLayout = "c1";
constexpr Int kNormalLayout = 0;
constexpr Int kStoreReviewLayout = 3;
constexpr std::string_view kSocialButtonsHidden = "c4";
constexpr std::string_view kServerListOpen = "c5";
constexpr std::string_view kLoaded = "c6";
constexpr std::string_view kUpdating = "c7";
constexpr std::string_view kAgreementOpen = "c8";

constexpr double kLoadingSeconds = 1;
constexpr double kLoadingTextSeconds = 0.95;

}  // namespace

// The callback given to entry_ captures this, so it must not run after the scene is gone.
loadScene::loadScene(App& context)
    : AppView(context), roads_(context), entry_(context, [this] { rootLayout().removeFromParent(); }) {}

// The layout is attached before anything looks up a child or sets a page, since those calls need
// the view to exist. showLoading comes last, so the server texts have been requested before its
// one-second wait begins.
void loadScene::openWnd() {
    if (!app.g_Cfg->isAndroid()) app.audio.setMusicVolume(0.5F);
    listenToHost();
    attach(createLoadingView(app));
    interfaceRoot(app).addChild(rootLayout().ref());
    setPage(kUpdating, 0);
    setPage(kServerListOpen, 0);

    app.serverTexts->g_sendSvTbMsg();
    app.fwqNode->sv_setNode(app, rootLayout());
    app.fwqNode->sv_InitWnd();
    onPress("buttonyk", [this] { loginPressed(&LoginRoads::guestPressed); });
    onPress("buttonQQ", [this] { loginPressed(&LoginRoads::qqPressed); });
    if (roads_.isTapTapBuild()) child("n25").setText("TapTap登录");
    bindAgreement();
    child("text_version").setText(getSvrIpTest(app).value_or("NULL") + app.installation->get_FullVersion());
    child("Tips").setText(g_xieyi_text);

    app.serverTexts->g_sendSvQQqun();
    app.serverTexts->g_sendSvVersion();
    entry_.registerLoginGameServer();
    showLoading();
}

// bind_front keeps a plain pointer to roads_, so the callback relies on this scene still being
// alive.
void loadScene::listenToHost() {
    app.host.callbacks.WechatLogin = guard(std::bind_front(&LoginRoads::WechatLogin, &roads_));
    if (app.g_Cfg->isAndroid()) app.androidBridge->listenForLogins(roads_, lifetime());
}

void loadScene::bindAgreement() {
    const auto opensPage = [this](Int port) {
        return [this, port] { app.host.openURL(concat("http://", app.settings.loginHost, ":", port, "/")); };
    };
    onPress("xyPanle.title2", opensPage(kAgreementPort));
    onPress("xyPanle.title3", opensPage(kPrivacyPort));
    onPress("xyPanle.btnTY", [this] { answerAgreement(true); });
    onPress("xyPanle.btnNot", [this] { answerAgreement(false); });
}

// A refusal is stored as 0, and setBtnVisible then opens the panel again the next time the screen
// is loaded.
void loadScene::answerAgreement(bool agreed) {
    showAgreement(false, agreed);
    app.store.setInteger(kAgreedKey, agreed);
}

void loadScene::showAgreement(bool open, bool agreed) {
    setPage(kAgreementOpen, open);
    child("checkBtnXY").setText(agreed ? "1" : "0");
}

/// The wait gives the switch file, which chooses the layout, time to arrive.
void loadScene::showLoading() {
    // Everything hidden here is shown again by setBtnVisible, apart from chat buttons whose app is
    // not offered.
    child("btnTeam").setVisible(false);
    showSocialButtons(false, false);
    auto& bar = child<ui::ProgressBar>("procent_bar");
    bar.setValue(0);
    bar.tweenTo(100, kLoadingSeconds);
    child("Tips1").setText("正在加载游戏，请稍后");
    // The text goes at 0.95 seconds, just before the buttons appear at 1 second.
    scheduleTime::scheduleByTimes(rootLayout(), kLoadingTextSeconds, 1, guard([this] { child("Tips1").setText(""); }));
    scheduleTime::scheduleByTimes(child("buttonyk"), kLoadingSeconds, 1, guard([this] { setBtnVisible(); }));
}

// Runs once the loading second is over. It must come after the server texts were requested in
// openWnd, because it reads the switch that decides the layout.
void loadScene::setBtnVisible() {
    // The desktop is offered both chat logins without asking. Elsewhere the host is asked whether
    // the app is installed.
    const auto offered = [this](Int chatApp) {
        return app.g_Cfg->isDesktop() || app.host.API_CheckWechatInstall(chatApp);
    };
    child("btnTeam").setVisible(true);
    showSocialButtons(offered(kQQApp), offered(kWeChatApp));
    setPage(kLoaded, 1);

    ServerTexts& texts = *app.serverTexts;
    texts.GshenheTyep = texts.G_tableMsgList.number("gameTyep1.0.2");
    const bool android = app.g_Cfg->isAndroid();
    // The review layout needs both conditions, so Android keeps the normal one even while under
    // review.
    setPage(kLayout, texts.underStoreReview() && !android ? kStoreReviewLayout : kNormalLayout);
    if (android) setPage(kSocialButtonsHidden, 0);

    // With nothing stored the default is 1, so the panel opens by itself only after a stored 0.
    const bool agreed = app.store.getInteger(kAgreedKey, 1) != 0;
    showAgreement(!agreed, agreed);
    // Opens the panel without touching the tick, which keeps showing the last answer.
    onPress("n104", [this] { setPage(kAgreementOpen, 1); });
}

void loadScene::showSocialButtons(bool qq, bool weChat) {
    for (const char* name : {"buttonQQ", "n24"}) child(name).setVisible(qq);
    for (const char* name : {"buttonWX", "n23"}) child(name).setVisible(weChat);
}

// Each button passes the LoginRoads method to run. Without a chosen server the && stops before the
// road is called, and a road that refuses a press as too soon gives false, so in both cases no
// toast appears.
void loadScene::loginPressed(Road road) {
    const bool serverChosen = app.fwqNode->getCurSVID().has_value();
    // To log in is to agree.
    if (app.store.getInteger(kAgreedKey, 0) == 0) app.store.setInteger(kAgreedKey, 1);
    if (serverChosen && (roads_.*road)()) toast("登录游戏中,请稍后", {.testIndex = kLoginToastRow});
}

void loadScene::testadddd() const {
    constexpr Int kRolesListed = 40;
    for (const auto& skill : app.g_cfgMsg->getCfgMsg<cfg::roleSkill_D>()) {
        std::string roles;
        for (const auto& role : app.g_cfgMsg->getCfgMsg<cfg::role_D>()) {
            // Only the 40 ids from kFirstRoleId on count as roles here, the last being
            // kFirstRoleId + 39.
            if (role.key < kFirstRoleId || role.key >= kFirstRoleId + kRolesListed) continue;
            // A role with the same skill in two slots is listed twice for it.
            for (const Int own : {role.skill1, role.skill2, role.skill3, role.skill4, role.skill5}) {
                if (own == skill.key) roles += " " + role.name;
            }
        }
        app.log.cclog(skill.name + ":" + roles);
    }
}

}  // namespace lair
