// Area: frame
#include "support/ClientTest.h"

#include "app/common/CTimer.h"
#include "app/common/ClickGuard.h"
#include "app/common/ErrorReports.h"
#include "app/common/Installation.h"
#include "app/common/ServerClock.h"
#include "app/init/Client.h"
#include "config/GameDataMgr.h"
#include "platform/core/Errors.h"
#include "platform/host/SimulatedHost.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/FakeHttpClient.h"

namespace lair::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives a whole client through the rig, from first start to a replaced layer, and checks what
// survives each step: the installed version, downloaded files, clocks, timers and error reports.
// Settings such as the platform are put in place before the process or client that should see them
// is made. Frames and seconds pass only when the player object runs them, so a check before that
// call sees the state still waiting. The helper here throws std::out_of_range from an empty
// vector. It is kept out of line so that its own name can appear in the error's trace.
[[gnu::noinline]] void reachPastTheEnd() {
    [[maybe_unused]] volatile int value = std::vector<int>().at(1);
}

TEST_F(ClientTest, AnotherAppVersionDiscardsTheUpdates) {
    rig.settings.platform = "android";
    rig.start();
    EXPECT_EQ(rig.process().installation->get_FullVersion(), "1200.0");
    // Written below res but read back as plain new.txt after the restart, so the lookup has to
    // search that folder.
    rig.files().write("res/new.txt", "downloaded");
    rig.store().setString("res-version", "105");

    rig.start();
    EXPECT_EQ(rig.process().installation->get_FullVersion(), "1200.105");
    EXPECT_EQ(rig.files().read("new.txt"), "downloaded");

    // With another version code the stored 105 no longer counts: the second part of the version is
    // 0 again, and the file fetched for the earlier version is gone.
    rig.host().device.versionCode = 1000;
    rig.start();
    EXPECT_EQ(rig.process().installation->get_FullVersion(), "1100.0");
    EXPECT_FALSE(rig.files().exists("new.txt"));
}

TEST_F(ClientTest, DownloadsShadowPackagedFilesOnPhonesOnly) {
    rig.files().write("src/dbfile/game.db", "downloaded");
    rig.client();
    // Taking value() makes a missing packaged file fail the test; an empty result would otherwise
    // count as different from "downloaded" and pass.
    EXPECT_NE(rig.files().read("dbfile/game.db").value(), "downloaded");

    // The platform is changed between two clients, so the running one is stopped first and the
    // next call to client() starts under the new setting.
    rig.stop();
    rig.settings.platform = "ios";
    rig.client();
    EXPECT_EQ(rig.files().read("dbfile/game.db"), "downloaded");
}

TEST_F(ClientTest, ANewLoginEndsTheTimersAndKeepsTheClocks) {
    App& first = rig.loadLayer();
    first.serverClock->g_setCursvTime(1000);
    int firings = 0;
    // The callback replaces the layer that owns the timer while that timer is firing. An interval
    // of 0 would fire again on later frames, so one firing after a whole second shows that the old
    // timers ended with their layer.
    const Int id = first.g_Timer->pushLoopTimer(0, [&] {
        ++firings;
        rig.loadLayer();
        first.clickGuard->CheckLoginClick();  // The replaced layer is still there for the code that is running in it.
    });
    player.wait(1);

    EXPECT_EQ(firings, 1);
    EXPECT_EQ(rig.app().serverClock->g_getCursvTime(), 1000);
    // Timer ids go on rising across layers. If they began anew, an id kept from the old layer
    // could name a timer of the new one.
    EXPECT_GT(rig.app().g_Timer->pushTimer(1, [] {}), id);
}

TEST_F(ClientTest, GoingBackToTheUpdateScreenWaitsForTheNextFrame) {
    rig.loadLayer().loginCycle->openUpdateScreen();
    // The layer is still present right after the call and goes with the next frame, so code that
    // asks for the update screen can finish first.
    EXPECT_TRUE(rig.client().applicationLayer());
    player.frame();
    EXPECT_FALSE(rig.client().applicationLayer());
}

TEST_F(ClientTest, AnErrorNamesWhereItWasThrownAndTheClientGoesOn) {
    App& app = rig.loadLayer();
    std::vector<std::string> shown;
    app.errorReports->setErrorBox([&](const std::string& text) { shown.push_back(text); });
    app.g_Timer->pushLoopTimer(0, reachPastTheEnd);

    // The timer throws on each of the four frames and stays registered. Frame 0 shows the error,
    // frames 1 and 2 repeat it silently, and frame 3 shows it again because it was forgotten just
    // before: four errors, two boxes.
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 3) app.errorReports->forgetLastError();
        player.frame();
    }
    EXPECT_EQ(rig.takeErrors().size(), 4U);
    ASSERT_EQ(shown.size(), 2U) << "a repeated error shows once, until it is forgotten";
    EXPECT_THAT(shown[0], AllOf(HasSubstr("reachPastTheEnd (ClientTest.cpp:"), HasSubstr("CTimer::")));
}

TEST_F(ClientTest, APhoneUploadsItsLogAfterAnError) {
    rig.settings.platform = "ios";
    Process& process = rig.process();
    process.g_GameDataMgr->rootSvrIp = "http://updates/";
    // No curLogFile is stored yet, so this error is reported without an upload.
    process.errors.report("before the log has a name");
    EXPECT_TRUE(rig.http().requests.empty());

    rig.store().setString("curLogFile", rig.host().logFileName());
    process.log.cclog("only while debugging");
    process.errors.report("first");
    // The name of the uploaded file begins with the device until a userid is stored, then with
    // that id. The same log thus goes out under two names.
    rig.store().setInteger("userid", 77);
    process.errors.report("second");
    rig.takeErrors();

    std::vector<std::string> names;
    for (const net::HttpRequest& request : rig.http().requests) names.push_back(*request.form.at(0).fileName);
    ASSERT_THAT(names, ElementsAre("simulated-device_2_1200.log", "77_2_1200.log"));
    EXPECT_EQ(rig.http().requests[0].url, "http://updates/uploadfile");
    EXPECT_THAT(rig.http().requests[0].form[0].value, AllOf(HasSubstr("first"), Not(HasSubstr("debugging"))));
}

TEST_F(ClientTest, TheClickGuardLetsOneClickASecondThrough) {
    ClickGuard& guard = *rig.loadLayer().clickGuard;
    // False lets the click through and true holds it back. The second call follows at once and is
    // held back with a toast; after the wait a click passes again.
    EXPECT_FALSE(guard.CheckLoginClick());
    EXPECT_TRUE(guard.CheckLoginClick());
    player.wait(5);
    EXPECT_TRUE(player.sawToast("点击太快了 1秒后再试"));
    EXPECT_FALSE(guard.CheckLoginClick());
}

TEST_F(ClientTest, TwoClientsShareNothing) {
    Rig other;
    rig.loadLayer().log.cclog("mine", std::optional<Int>(), 1.5);
    // Equal ids show that each client counts its own timers. A shared counter would give the two
    // calls different numbers.
    EXPECT_TRUE(other.loadLayer().g_Timer->pushTimer(1, [] {}) == rig.app().g_Timer->pushTimer(1, [] {}));
    EXPECT_TRUE(rig.logged(" mine nil 1.5"));
    EXPECT_FALSE(other.logged("mine"));
}

TEST_F(ClientTest, TheSimulatedHostAnswersOnALaterFrame) {
    rig.settings.platform = "android";
    host::NativeHost& host = rig.process().host;
    std::vector<std::string> answers;
    for (const std::string method : {host::registration::kTapTapLogin, host::registration::kAntiAddiction}) {
        // The method name is captured by value because the answer comes a frame later, when the
        // loop variable no longer exists.
        host.callActivity({method, "", {[&, method](const std::string&) { answers.push_back(method); }}});
    }
    // Passes no callback, so the list of answers stays at two.
    host.callActivity({"taptapLogin", "()V"});
    EXPECT_TRUE(answers.empty());
    player.frame();
    EXPECT_THAT(answers, ElementsAre(host::registration::kTapTapLogin, host::registration::kAntiAddiction));
}

}  // namespace
}  // namespace lair::test
