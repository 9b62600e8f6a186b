// Area: connection
#include "app/msg/svSendMsgControl.h"
#include "app/views/login/loadScene.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "devserver/Feature.h"
#include "platform/host/SimulatedHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "proto/req_login.h"
#include "proto/request_geBatMsg.h"
#include "proto/response_error.h"
#include "support/NetworkJourney.h"

namespace lair::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Checks what a login puts on the wire and leaves in the store, using a simulated host and the
// development server. A test first prepares settings, stored values or served files, then calls
// openLoginScreen, which starts the client and empties the record of sent frames, and then presses
// a button and reads the result through logins or lastBattleRequest. The order matters: index 0 of
// logins is the first login since that clearing. These tests run on the networks that bothNetworks
// supplies, while RigSeed builds its own rigs.
struct LoginJourney : NetworkJourney {
    /// Waits until every button is offered.
    void openLoginScreen(const std::string& platform = "desktop") {
        // The platform is set before the start, so a test can open the screen again as another
        // platform with the same rig and store.
        rig.settings.platform = platform;
        rig.start();
        player.waitForLoginScreen();
        player.wait(1.1);
        rig.sockets().frames.clear();
    }

    std::vector<proto::req_login> logins() { return rig.sockets().sent<proto::req_login>(); }
    // back() needs at least one such request in the record, so call this after the player has
    // entered the game.
    proto::request_geBatMsg lastBattleRequest() { return rig.sockets().sent<proto::request_geBatMsg>().back(); }
};

INSTANTIATE_TEST_SUITE_P(, LoginJourney, bothNetworks());

TEST_P(LoginJourney, ATapOnTheGuestButtonSendsTheLoginAndTheStartUpRequests) {
    using namespace std::string_literals;
    openLoginScreen();
    player.tap({355, 1120});
    player.waitUntil([&] { return player.inGame(); });

    // The s suffix keeps the zero bytes; as plain C strings these would end at the first one.
    // code(1) gives the bytes 1, 0, 4, 0 and code(101) ends in 204, 0. The sum must fit in one
    // byte, so nType may be at most 126.
    const auto none = "\0\0"s;
    const auto code = [](int nType) { return "\1\0"s + static_cast<char>(2 * nType + 2) + '\0'; };
    // This is a copy, so the resize below leaves the record itself alone. It drops whatever
    // follows the nineteenth frame, and if fewer were sent it pads with empty ones, which then
    // fail to match.
    auto frames = onRealSockets() ? backend.arrived : rig.sockets().frames;
    frames.resize(19);
    EXPECT_THAT(frames,
                ElementsAre("001\5\0\x0e\0\3\0\0\0\3\0\2\0\5\0\0\0guest"s, "009" + none, "032" + none, "036" + code(1),
                            "036" + code(2), "036" + code(3), "036" + code(0), "039" + none, "034" + none, "03b" + none,
                            "03f" + code(0), "03c" + none, "029" + none, "041" + code(0), "042" + code(0), "027" + none,
                            "051" + code(0), "03d" + code(0), "004" + code(101)));
    EXPECT_FALSE(player.sees("buttonyk"));
    EXPECT_EQ(player.userId(), server->findAccount(devserver::kLocalOpenid)->id);
    EXPECT_EQ(rig.store().getInteger("userid6"), player.userId());
    EXPECT_EQ(rig.store().getInteger("xieyi"), 1);
    // The default is true, so this passes only if the login really stored false; a missing key
    // would fail.
    EXPECT_FALSE(rig.store().getBool("gm", true));
}

TEST_P(LoginJourney, EveryRoadSendsItsOwnLogin) {
    // Each row holds the settings for one road and the exact login they must give. The one-letter
    // values set below show where a field came from: "A" and "T" are the developer's, "D" and "K"
    // the device's.
    const struct {
        const char* platform;
        const char* channel;
        const char* button;
        const char* storedQQToken;
        const char* login;
    } roads[] = {
        {"desktop", "Taptap", "buttonQQ", "", R"({type=6, devicetoken="T", openid="A", accesstoken="guest", svID=0})"},
        {"ios", "Taptap", "buttonyk", "",
         R"({type=5, devicetoken="D", openid="D", accesstoken="guest", sex=1, svID=0})"},
        {"ios", "Taptap", "buttonQQ", "", R"({type=1, devicetoken="D", openid="123", accesstoken="K", svID=0})"},
        {"ios", "Taptap", "buttonQQ", "R", R"({type=2, devicetoken="D", openid="D", accesstoken="R", svID=0})"},
        {"android", "Taptap", "buttonyk", "",
         R"({type=5, devicetoken="123TapTap", openid="123TapTap", accesstoken="guest", sex=100, svID=0})"},
        {"android", "sorvel", "buttonyk", "",
         R"({type=5, devicetoken="Dsorvel", openid="Dsorvel", accesstoken="guest", sex=100, svID=0})"},
        {"android", "oppo", "buttonyk", "",
         R"({type=5, devicetoken="DTapTap", openid="DTapTap", accesstoken="guest", sex=100, svID=0})"},
        {"android", "oppo", "buttonQQ", "",
         R"({type=10, devicetoken="D", openid="123AndroidQQ10", accesstoken="K", sex=100, nickname="模拟玩家", svID=0})"}};
    rig.host().device.id = "D";
    rig.host().device.accessToken = "K";
    rig.settings.developerAccountId = "A";
    rig.settings.developerDeviceToken = "T";
    for (const auto& [platform, channel, button, storedQQToken, login] : roads) {
        SCOPED_TRACE(login);
        rig.settings.channel = channel;
        // The token is written on each pass, so the "R" of the fourth row is not left over for the
        // fifth.
        rig.store().setString(kQQTokenKey, storedQQToken);
        openLoginScreen(platform);
        player.press(button);
        player.waitUntil([&] { return player.inGame(); });
        // The frames were cleared when the screen opened, so exactly one login counts per road.
        // ASSERT ends the test here, which keeps the index below from reading an empty list.
        ASSERT_EQ(logins().size(), 1);
        EXPECT_EQ(describe(logins()[0]), login);
    }
}

TEST_P(LoginJourney, TheIosHostReportsHowASocialLoginWent) {
    openLoginScreen("ios");
    const auto report = rig.host().callbacks.WechatLogin;
    rig.store().setString(kWeChatTokenKey, "old");
    rig.store().setString(kQQTokenKey, "old");
    // The three codes must give three different toasts in this order: a QQ error, a QQ
    // cancellation and a WeChat cancellation.
    for (const Int code : {2, 3, 5}) report(code, "", "");
    EXPECT_THAT(player.toasts(), ElementsAre("QQ登录发生错误", "QQ登录取消", "微信登录取消"));
    EXPECT_EQ(rig.store().getString(kQQTokenKey), "");

    // The stored WeChat token has outlived the failures above, and this road logs in as type 4;
    // the host's success report further down sends a second login as type 3.
    EXPECT_TRUE(app().g_loadScene->roads().BtnWeChatLogin());
    player.waitUntil([&] { return player.inGame(); });
    EXPECT_EQ(logins().at(0).type, 4);
    report(0, "token", "wx");
    EXPECT_EQ(logins().at(1).type, 3);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(rig.store().getInteger("logintype", -1), 0);
}

TEST_P(LoginJourney, APhoneRefusesASecondPressWithinFiveSeconds) {
    openLoginScreen("ios");
    // The stalled network keeps the first login unanswered, so the button is still there for the
    // second press.
    rig.sockets().stalled = true;
    player.press("buttonyk");
    const Int pressedAt = rig.clock().seconds();
    player.forgetToasts();
    // Four of the five seconds have passed, so the refusal must name 5 - 4 = 1 second.
    player.waitUntil([&] { return rig.clock().seconds() == pressedAt + 4; });
    player.press("buttonyk");
    EXPECT_THAT(player.toasts(), ElementsAre("点击太快了 1秒后再试"));
}

TEST_P(LoginJourney, TwoQuickPressesEnterTheGameOnce) {
    openLoginScreen();
    player.press("buttonyk");
    player.waitUntil([&] { return !logins().empty(); });
    // Stalling after the first login has left holds back what follows, so the second press comes
    // before the game is entered. Once released, both logins count but only one battle request may
    // follow.
    rig.sockets().stalled = true;
    player.press("buttonyk");
    rig.sockets().stalled = false;
    player.wait(1);
    EXPECT_EQ(logins().size(), 2);
    EXPECT_EQ(rig.sockets().sent<proto::request_geBatMsg>().size(), 1);
}

TEST_P(LoginJourney, ARefusedLoginShowsItsTextAndTheNextPressSucceeds) {
    openLoginScreen();
    rig.store().setString(kWeChatTokenKey, "old");
    server->loginRefusal = "服务器人数已满";
    player.press("buttonyk");
    player.waitUntil([&] { return player.sawToast("服务器人数已满"); });
    // A refusal also empties the stored token, so the next press does not start from the old one.
    EXPECT_EQ(rig.store().getString(kWeChatTokenKey), "");

    server->loginRefusal.reset();
    player.enterGame();
    // Two attempts open two connections, and the second still carries uid=0 because the refused
    // login gave no user id.
    EXPECT_THAT(rig.sockets().urls, ElementsAre(HasSubstr("uid=0"), HasSubstr("uid=0")));
}

TEST_P(LoginJourney, ARefusedAgreementComesBackUntilALogin) {
    openLoginScreen();
    EXPECT_FALSE(player.sees("xyPanle"));
    player.press("n104");
    player.press("title3");
    player.press("btnNot");
    EXPECT_THAT(rig.host().callsOf("openURL").at(0).arguments, ElementsAre("http://" + site.host() + ":8094/"));

    // After the new start btnNot can be pressed without opening the agreement first: it has come
    // back by itself. Only the login stores xieyi as 1.
    openLoginScreen();
    player.press("btnNot");
    player.enterGame();
    EXPECT_EQ(rig.store().getInteger("xieyi"), 1);
}

TEST_P(LoginJourney, TheSwitchFileChoosesTheLayoutAndWhoseLogIsKept) {
    // fmt turns doubled braces into single ones, so an id of 7 would give: return
    // {["gameTyep1.0.2"] = 2, cclog = 7}. The file is served before the client starts.
    site.serve("tableMsgList.txt",
               fmt::format(R"(return {{["gameTyep1.0.2"] = 2, cclog = {}}})", devserver::kVeteranId));
    openLoginScreen("android");
    EXPECT_TRUE(player.sees("buttonQQ"));
    openLoginScreen();
    EXPECT_FALSE(player.sees("buttonQQ"));

    player.logIn(Account::NewPlayer);
    EXPECT_FALSE(app().g_Cfg->Debug);
    player.logIn(Account::Veteran);
    EXPECT_TRUE(app().g_Cfg->Debug);
    EXPECT_TRUE(rig.store().getBool("gm"));
}

TEST_P(LoginJourney, AReturningPlayerAsksForTheOfflineGainsOfTheStoredDungeon) {
    player.logIn(Account::NewPlayer);
    EXPECT_EQ(describe(lastBattleRequest()), "{nType=1, id=1, value=0}");
    // The change is made in the server's records, and the next login must turn it into id=3 with
    // nType=2.
    server->act(player.userId(), [](devserver::Call& call) { call.player.values[otherDBMsgID::mapType] = 3; });
    player.logInAgain();
    EXPECT_EQ(describe(lastBattleRequest()), "{nType=2, id=3}");
}

TEST_P(LoginJourney, AnUploadedLogHoldsNoToken) {
    site.serve("tableMsgList.txt", "return {cclog = 0}");
    openLoginScreen("android");
    // Debug is switched on before the press, so that the login request itself gets into the log.
    app().g_Cfg->Debug = true;
    player.press("buttonQQ");
    player.waitUntil([&] { return player.inGame(); });
    server->act(player.userId(), [](devserver::Call& call) {
        call.answer(proto::response_error{.szerror = "please", .errorTiShi = ErrorCode::uploadLog});
    });
    player.waitUntil([&] { return !storage::walk(site.uploadDirectory()).empty(); });

    const auto log = storage::readFile(site.uploadDirectory() / storage::walk(site.uploadDirectory()).at(0)).value();
    // This comes first because an empty log would pass the checks below without proving anything.
    EXPECT_THAT(log, HasSubstr("ProtoName=req_login"));
    // The list copies the strings, so they outlive the temporary results of logins(). None may be
    // empty, since an empty string is found in any text.
    for (const auto& secret : {*logins().at(0).accesstoken, *logins().at(0).openid, *logins().at(0).devicetoken}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

TEST(RigSeed, DecidesTheRulesDrawsAfterTheUpdateScreen) {
    // Each draw gets a rig of its own, so equal results can come only from the equal seed and not
    // from shared state.
    const auto firstDraw = [](std::uint64_t seed) {
        Rig rig({.seed = seed});
        rig.start();
        return rig.process().rulesRandom.next();
    };
    EXPECT_EQ(firstDraw(2), firstDraw(2));
    EXPECT_NE(firstDraw(2), firstDraw(3));
}

}  // namespace
}  // namespace lair::test
