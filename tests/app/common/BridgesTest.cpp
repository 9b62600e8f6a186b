// Area: update
#include "app/common/Nodes.h"
#include "app/common/ServerTexts.h"
#include "app/common/Sharing.h"
#include "app/common/network.h"
#include "app/common/velk_GCCFunc_android.h"
#include "config/GameDataMgr.h"
#include "platform/host/SimulatedHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/FakeHttpClient.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The test itself plays the login screen: whatever the bridge asks of it is written to `asked`.
// Ending `screen` stops the listening, as closing the real screen would.
class Bridges : public Journey, public AndroidLoginScreen {
protected:
    Bridges() { rig.settings.platform = "android"; }

    void QQLogin(const std::string& token, const std::string& openid, const std::optional<std::string>&,
                 std::optional<Int>) override {
        asked.push_back(token + " " + openid);
    }
    void VisitorLogin(const std::optional<std::string>& openid) override {
        asked.push_back("guest " + openid.value_or(""));
    }
    void showLoginError(const std::string& text) override { asked.push_back(text); }

    std::vector<std::string> asked;
    Lifetime screen;
};

TEST_F(Bridges, AndroidLoginsWaitForTheAntiAddictionCheck) {
    velk_GCCFunc_android& bridge = *rig.process().androidBridge;
    bridge.listenForLogins(*this, screen);
    // Reports a passed check in the host's name and gives the bridge time to act on it.
    const auto passCheck = [&] {
        rig.host().answer(host::registration::kAntiAddiction, "");
        player.wait(0.2);
    };
    passCheck();
    // Taking the list out leaves it empty, so that each expectation sees only what came since the
    // last one. A check passed before any login was chosen ends in the error text.
    EXPECT_THAT(std::exchange(asked, {}), ElementsAre("==登录Erro=====0"));

    // Keeps the simulated host from passing the check by itself, so that the login has to wait for
    // passCheck().
    rig.host().device.mayPlay = false;
    bridge.LogType = g_logType::QQ;
    bridge.API_initLogin_android(g_logType::QQ);
    player.wait(0.2);
    EXPECT_THAT(asked, ElementsAre());
    passCheck();
    EXPECT_THAT(std::exchange(asked, {}), ElementsAre("simulated-token 123AndroidQQ"));
    // The token reaches the screen but must not be written to the log.
    EXPECT_FALSE(rig.logged("simulated-token"));

    bridge.LogType = g_logType::YK;
    rig.host().answer(host::registration::kTapTapLogin, "return {openid = 'tap'}");
    passCheck();
    // With the screen gone, a further passed check must not log in again; the list keeps its
    // single entry.
    screen.end();
    passCheck();
    EXPECT_THAT(asked, ElementsAre("guest tap"));
}

// The first fetch reads the development server's own texts. After that the message table is
// missing and becomes empty instead of keeping its old fields, and an empty list of groups gives
// way to the one from the settings.
TEST_F(Bridges, ServerTextsFallBackWhenUnreadable) {
    rig.settings.G_QQun = {{"1", "fallback"}};
    ServerTexts& texts = *rig.process().serverTexts;
    const auto fetch = [&] {
        texts.g_sendSvTbMsg();
        texts.g_sendSvQQqun();
        player.frame();
    };
    fetch();
    EXPECT_EQ(texts.G_tableMsgList.number("cclog"), -1);
    EXPECT_EQ(texts.g_getQQqun().size(), 2);

    site.spoil("tableMsgList.txt", devserver::Site::Fault::Missing);
    site.serve("serverAndroidQQqun.txt", "return {}");
    fetch();
    EXPECT_TRUE(texts.G_tableMsgList.fields().empty());
    texts.g_AddQQqun();
    EXPECT_THAT(rig.host().callsOf("joinQQGroup").at(0).arguments, ElementsAre("fallback", "0"));
}

// Of absences of 19 and 20 seconds just one leads to a push, so the limit lies between them. Of
// the links only the first has both ids; the one without a server and the unreadable one leave the
// stored player alone.
TEST_F(Bridges, HostReportsAreCheckedFirst) {
    const host::Callbacks& host = rig.process().host.callbacks;
    for (const Int seconds : {19, 20}) host.g_AppstoreOffMsgCallBack("回来", seconds);
    EXPECT_EQ(rig.host().callsOf("API_AddLocalPush").size(), 1);
    for (const char* link : {R"({"playerID": 1001, "svID": "2"})", R"({"playerID": 5})", "[1"})
        host.moblinkHandler(link);
    EXPECT_EQ(rig.store().getString("playerID"), "1001");
}

TEST_F(Bridges, InvitationsCarryALinkAndASafeName) {
    App& app = rig.loadLayer();
    app.sharing->g_setFxTag(1, interfaceRoot(app).ref());
    app.sharing->g_getMobID(0);
    player.wait(0.2);
    EXPECT_TRUE(player.sees("ewmNode"));

    // The nickname holds the separators of the query itself. Unless they are encoded, it would add
    // a second userid to the address.
    app.g_GameDataMgr->nickname = "a&&userid=1";
    app.sharing->g_friendBind({0, 901, "friend:1"}, {});
    EXPECT_THAT(rig.http().requests.back().url, HasSubstr("&&friendName=a%26%26userid%3D1&&friendIcon=0"));
}

// Without a tag the code must keep 24 from the right edge of the 710 wide screen, and at least as
// much from the left.
TEST_F(Bridges, TheShareCardsCodeKeepsClearOfTheScreensEdge) {
    App& app = rig.loadLayer();
    app.sharing->g_setFxTag({}, interfaceRoot(app).ref());
    app.sharing->g_getMobID({});
    player.frame();
    const Rect code = player.get("ewmNode").worldBounds();
    EXPECT_NEAR(code.right(), 710 - 24, 1);
    EXPECT_GE(code.x, 24);
}

// The slashes of the name become underscores, so the file lands inside the upload directory
// instead of two levels above it.
TEST_F(Bridges, AnUploadLandsUnderAHarmlessName) {
    rig.files().write("a.log", "lines");
    network::uploadDBFile(rig.process(), screen, "a.log", "../../up.log", "http://127.0.0.1:8097/uploadfile");
    player.frame();
    EXPECT_EQ(storage::readFile(site.uploadDirectory() / "_.._.._up.log"), "lines");
}

// The fields are separated by tabs, with the expiry fifth, then name and value. A carriage return,
// an empty line and a leading space do no harm. Of two cookies named "b" the later one wins, its
// value stays encoded, and the string is ordered by name.
TEST(Cookies, ComeBackAsTheyWereRead) {
    const auto cookies =
        network::parseCookie("d\tYES\t/\tno\t5\tb\told\r\n\n d\tTrue\t/\tno\t7\tb\tx%20y\nd\tno\t/\tno\t0\ta\t1");
    EXPECT_TRUE(cookies.at("b").access);
    EXPECT_EQ(cookies.at("b").expire, 7);
    EXPECT_EQ(network::makeCookieString(cookies), "a=1; b=x%20y");
}

}  // namespace
}  // namespace lair::test
