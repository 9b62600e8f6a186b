// Area: update
#include <set>

#include "app/common/Installation.h"
#include "app/common/cfgMsg.h"
#include "app/init/Client.h"
#include "cfg/att_D.h"
#include "platform/assets/Zip.h"
#include "platform/host/SimulatedHost.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Md5.h"
#include "platform/ui/ProgressBar.h"
#include "support/FakeHttpClient.h"
#include "support/Loopback.h"
#include "support/NetworkJourney.h"
#include "support/PlainHttpServer.h"

namespace lair::test {
namespace {

using Contents = std::map<std::string, std::string>;
using Fault = devserver::Site::Fault;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the client's update at start-up against a test server and checks the version, the files on
// disk and the requests that result. The first fixture publishes packages 101 and 102; its tests
// slow, spoil or replace what the site serves, start the client and wait either for the game to
// take over or for an error text. Files stay on disk from one start to the next within a test, so
// a later run goes on from what an earlier one left. The second fixture uses real HTTP and an
// archive made by another program.
constexpr const char* kNetworkText = "网络异常，请重试...";

/// Bytes that do not compress, so that their download takes a while.
std::string noise(std::size_t size, std::uint64_t seed = 1) {
    // A fixed seed gives the same bytes each time. The two big files use seeds 1 and 2, so that
    // they differ from each other.
    Random random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.next());
    return bytes;
}

// The files are first written to a folder that goes away on return, so the site has to take them
// in during the call. The paths in `deleted` are those that a client must drop when it installs
// this version.
void publish(devserver::Site& site, Int version, const Contents& files, const std::vector<std::string>& deleted = {}) {
    const storage::TemporaryDirectory folder;
    for (const auto& [name, bytes] : files) storage::writeFile(folder / name, bytes);
    site.updates().publish(version, folder.path(), deleted);
}

// Finishing the update and skipping it both end here: the client then has an application layer.
bool handedOver(Rig& rig) {
    return rig.client().applicationLayer() != nullptr;
}

/// An Android phone, and a server with two packages of which the second drops a file of the first.
class UpdateJourney : public NetworkJourney {
protected:
    UpdateJourney() {
        rig.settings.platform = "android";
        // 102 replaces a.txt and deletes old.txt, which it names with a doubled slash that must
        // still match. Its other deletion points outside the client's folder and has to be
        // refused.
        publish(site, 101, {{"res/a.txt", "first"}, {"res/old.txt", "old"}, {"res/big1", noise(40'000)}});
        publish(site, 102, {{"res/a.txt", "second"}, {"res/big2", noise(40'000, 2)}}, {"res//old.txt", "../store.db"});
    }

    // The client's side and the site get the same limit. At 4000 bytes a frame, a noise file of
    // 40,000 bytes takes at least ten frames.
    void slowDown(std::size_t bytesPerFrame) {
        rig.http().bytesPerPoll = bytesPerFrame;
        site.slowDown(bytesPerFrame);
    }

    void runUpdate() {
        // Cleared before the start, so that later checks of the requests tell of this run alone.
        rig.http().requests.clear();
        rig.start();
        player.waitUntil([&] { return handedOver(rig); });
    }

    void stallsWith(const std::string& text) {
        rig.start();
        player.waitUntil([&] { return player.seesText(text); });
        // The extra second shows that the client really stays where it is and does not hand over a
        // little later. The requests are not cleared here, unlike in runUpdate().
        player.wait(1);
        EXPECT_FALSE(handedOver(rig));
        EXPECT_TRUE(player.canPress("queding.Button"));
    }

    void expectUpToDate() {
        EXPECT_EQ(version(), "102");
        // The package holds res/a.txt, but files are read by their name below res. A .update
        // folder that is still there means that the installation did not tidy up.
        EXPECT_EQ(rig.files().read("a.txt"), "second");
        EXPECT_FALSE(rig.files().exists("old.txt"));
        EXPECT_FALSE(rig.files().directoryExists(".update"));
    }

    std::string version() { return rig.process().installation->get_szCurVersion(); }

    // Names are in the order of the requests and repeats are kept, so a package fetched twice
    // fails an ElementsAre check.
    std::vector<std::string> fetchedPackages() {
        std::vector<std::string> names;
        for (const auto& request : rig.http().requests) {
            if (request.url.ends_with(".zip")) names.push_back(storage::Path(request.url).filename());
        }
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(, UpdateJourney, bothNetworks());

TEST_P(UpdateJourney, PackagesComeInOrderUnderAMovingBarAndOnlyOnce) {
    slowDown(4000);
    rig.start();
    std::set<double> barValues;
    std::set<std::string> tips;
    player.waitUntil([&] {
        // Asked first, since the bar and the tips belong to the loading screen and are not to be
        // looked up once the game has taken over.
        if (handedOver(rig)) return true;
        barValues.insert(player.get("procent_bar").as<ui::ProgressBar>().value());
        tips.insert(player.get("loadingSence").child("Tips").text());
        return false;
    });
    EXPECT_GT(barValues.size(), 5);
    EXPECT_TRUE(tips.contains("【102】文件解压中...请不要关闭手机"));
    EXPECT_THAT(fetchedPackages(), ElementsAre("101.zip", "102.zip"));
    EXPECT_EQ(rig.http().count("/AndroidUpdatePackageTapTap/versionlist.json"), 1);
    EXPECT_TRUE(rig.logged("refused to delete ../store.db"));
    expectUpToDate();

    // With this flag stored the next start asks for another version list. Version 102 is in place
    // by then, so no package may be fetched.
    rig.store().setBool("gm", true);
    runUpdate();
    EXPECT_THAT(fetchedPackages(), ElementsAre());
    EXPECT_EQ(rig.http().count("/gm_versionlist.json"), 1);
}

TEST_P(UpdateJourney, ACutDownloadChangesNothingAndIsFetchedAgain) {
    site.spoil("102.zip", Fault::Cut);
    stallsWith(kNetworkText);
    // 101 was installed before 102 failed, so its version and old.txt must both still be there:
    // the deletion belongs to 102 and may not run ahead of it.
    EXPECT_EQ(version(), "101");
    EXPECT_TRUE(rig.files().exists("old.txt"));

    site.spoil("102.zip", Fault::None);
    runUpdate();
    EXPECT_THAT(fetchedPackages(), ElementsAre("102.zip"));
    expectUpToDate();
}

TEST_P(UpdateJourney, ADamagedPackageGivesWayToTheFullOneWhichIsTriedOnce) {
    site.spoil("101.zip", Fault::Damaged);
    site.spoil("full.zip", Fault::Damaged);
    stallsWith("文件检测发生异常，请重试...");
    // Both archives are damaged. A single full.zip in the list, even after the extra second of
    // waiting, shows that the fallback does not go round in a loop.
    EXPECT_THAT(fetchedPackages(), ElementsAre("101.zip", "full.zip"));
    EXPECT_EQ(version(), "0");

    // 101.zip stays damaged, so this run has to reach 102 without it.
    site.spoil("full.zip", Fault::None);
    runUpdate();
    expectUpToDate();
}

TEST_P(UpdateJourney, APackageThatReachesOutFailsWhole) {
    // The harmless entry comes before the one that climbs out of the folder. Unpacking that only
    // stopped at the bad entry would leave a-harmless.txt behind.
    site.serve("101.zip", assets::zipOf({{"a-harmless.txt", "x"}, {"res/../../../../escaped", "x"}}));
    runUpdate();
    EXPECT_THAT(fetchedPackages(), ElementsAre("101.zip", "full.zip"));
    EXPECT_FALSE(rig.files().exists("a-harmless.txt"));
    EXPECT_FALSE(rig.files().exists("../escaped"));
}

TEST_P(UpdateJourney, DamageOnDiskLeadsToACleanRefetch) {
    runUpdate();
    // A changed file, a file list with nothing in it, and a list that names a file outside the
    // folder. That file is written too, so the list cannot be turned down merely because the file
    // is absent.
    const Contents damages[] = {
        {{"res/a.txt", "rotten"}},
        {{"filelist.json", "[]"}},
        {{"filelist.json", R"({"d41d8cd98f00b204e9800998ecf8427e": "../empty"})"}, {"../empty", ""}}};
    for (const Contents& damage : damages) {
        for (const auto& [name, bytes] : damage) rig.files().write(name, bytes);
        rig.files().write("encrypt/stale", "x");
        runUpdate();
        // Any of these damages makes the client start over from 101 rather than mend a single
        // file. Each turn ends up to date, which gives the next damage a sound installation to
        // spoil.
        EXPECT_THAT(fetchedPackages(), ElementsAre("101.zip", "102.zip"));
        EXPECT_FALSE(rig.files().exists("encrypt/stale"));
        expectUpToDate();
    }
}

TEST_P(UpdateJourney, AKillAtAnyFrameLeavesAClientThatFinishes) {
    // A big file then needs two frames, so kills also land in the middle of a download while the
    // number of turns stays small.
    slowDown(25'000);
    const storage::Path writable = rig.files().writableDirectory();
    bool installed = false;
    for (int frames = 1; !installed && frames < 200; ++frames) {
        // Without this the update finished at the end of the previous turn would still be in
        // place, and the loop would end at once.
        rig.process().installation->removeCacheFiles();
        rig.start();
        for (int frame = 0; frame < frames; ++frame) player.frame();
        installed = version() == "102";
        // A kill runs no destructor, so the disk is put back as it was before the client tidied up.
        const storage::TemporaryDirectory disk;
        std::filesystem::copy(writable, disk.path(), std::filesystem::copy_options::recursive);
        rig.stop();
        // Emptied first, because the copy has no overwrite option and would throw on a file that
        // exists. It also removes whatever stopping the client has written.
        storage::removeAll(writable);
        std::filesystem::copy(disk.path(), writable, std::filesystem::copy_options::recursive);
        runUpdate();
        expectUpToDate();
    }
    // The loop also ends at 200 frames. Had the update not been finished by then, its last frames
    // would have gone without a kill.
    EXPECT_TRUE(installed);
}

TEST_P(UpdateJourney, AKillWhileFilesMoveInIsMended) {
    site.spoil("102.zip", Fault::Missing);
    stallsWith(kNetworkText);
    // By hand, the disk gets the state between two versions: old.txt is gone and a.txt is new, as
    // in 102, while the installed version is still 101.
    rig.files().remove("res/old.txt");
    rig.files().write("res/a.txt", "second");
    site.spoil("102.zip", Fault::None);
    runUpdate();
    expectUpToDate();
}

TEST_P(UpdateJourney, ATooOldAppIsSentToTheStore) {
    site.updates().appVersion = "1.3.0.0";
    stallsWith("请到TapTap更新最新版本1");
    // The button that skips the update is hidden, so the way left leads to the store's address and
    // then out of the app.
    EXPECT_FALSE(player.sees("updataOld"));
    player.press("updata");
    player.press("queding.Button");
    EXPECT_THAT(rig.host().callsOf("openURL").at(0).arguments, ElementsAre(rig.settings.appURLTapTap));
    EXPECT_EQ(rig.host().callsOf("endApp").size(), 1);
}

TEST_P(UpdateJourney, AnAppNewerThanTheListDropsItsDownloads) {
    runUpdate();
    site.updates().appVersion = "1.2.0";
    runUpdate();
    // The client goes back to version 0, and a.txt, which came only with the packages, can no
    // longer be found.
    EXPECT_EQ(version(), "0");
    EXPECT_FALSE(rig.files().exists("a.txt"));
}

TEST_P(UpdateJourney, EveryStallSaysWhy) {
    // A plain file called res stands where the folder must go. It is removed afterwards, or the
    // next stall would show this text again.
    rig.files().write("res", "a file where the package needs a folder");
    stallsWith("创建文件失败，请重试...");
    rig.files().remove("res");

    // No file has the checksum "0", so the archive unpacks well and fails only when its contents
    // are checked.
    site.serve("102.zip", assets::zipOf({{"filelist.json", R"({"0": "res/a.txt"})"}}));
    stallsWith("文件完整性校验失败，请重试...");

    // A hundred thousand open brackets: the parser has to give up with an error and not run out of
    // stack by recursion.
    site.serve("versionlist.json", R"({"AppVer": "1.2.0.0", "deep": )" + std::string(100'000, '['));
    stallsWith("版本信息读取失败，请重试...");
}

TEST_P(UpdateJourney, SkippingStartsNothingAfterwards) {
    // With HTTP stalled, the skip comes before the version list is asked for. Once answers flow
    // again, that request must not be made late.
    rig.http().stalled = true;
    rig.start();
    player.press("updataOld");
    EXPECT_TRUE(handedOver(rig));
    rig.http().stalled = false;
    player.wait(1);
    EXPECT_EQ(rig.http().count("versionlist.json"), 0);

    // The second half skips during a download. At 1000 bytes a frame 101.zip takes at least 40
    // frames, so the press falls in the middle, and nothing of the package may be installed later.
    slowDown(1000);
    rig.start();
    player.waitUntil([&] { return player.seesText("【101】"); });
    player.press("updataOld");
    player.wait(5);
    EXPECT_EQ(version(), "0");
    EXPECT_FALSE(rig.files().exists("a.txt"));
}

TEST_P(UpdateJourney, AServerListAfterSkippingLeavesADesktopOnItsTestAddress) {
    rig.settings.platform = "desktop";
    // The client shows the name from this list but must not connect to its address, so entering
    // the game works only if the desktop client has kept its own.
    site.serve("serverlist.txt", R"(return { [0] = { status = 1, ip = "127.0.0.1:1", name = "live", index = 1 } })");
    rig.http().stalled = true;
    rig.start();
    player.press("updataOld");
    rig.http().stalled = false;
    player.waitUntil([&] { return player.seesText("live"); });
    player.enterGame();
}

TEST_P(UpdateJourney, ABrokenDownloadedScreenGivesWayToThePackagedOne) {
    publish(site, 103, {{"res/ui/A_loading/loadingSence.xml", "<component"}});
    runUpdate();
    // The run before installed the broken screen. This start is the first to find it on disk, and
    // it must show the packaged screen with its buttons.
    rig.start();
    EXPECT_TRUE(player.canPress("updataOld"));
}

TEST_P(UpdateJourney, OnlyTheLogsOfTwoRunsStay) {
    for (int run = 0; run < 3; ++run) runUpdate();
    // Opening the screen again within the third run must not begin a fourth log, which would push
    // out run2.log.
    rig.client().openUpdateScreen();
    player.wait(1);
    EXPECT_THAT(storage::walk(rig.files().writableDirectory() / "LogFiles"), ElementsAre("run2.log", "run3.log"));
}

TEST_P(UpdateJourney, AChangedTableRowTakesEffect) {
    const storage::TemporaryDirectory folder;
    storage::copyFile(rig.process().files.find("dbfile/game.db").value(), folder / "game.db");
    // The database is a temporary, closed at the end of this statement, so the file is complete
    // when it is read for the package.
    storage::Database(folder / "game.db", storage::Database::Mode::ReadWrite).execute("UPDATE att_D SET name = '新名'");
    publish(site, 103, {{"src/dbfile/game.db", storage::readFile(folder / "game.db").value()}});
    // The first run sees the new row straight after the update, the second after a restart that
    // has nothing to fetch.
    for (int run = 0; run < 2; ++run) {
        runUpdate();
        EXPECT_EQ(rig.app().g_cfgMsg->getCfgMsg<cfg::att_D>(1)->name, "新名");
    }
    EXPECT_THAT(fetchedPackages(), ElementsAre());
}

/// A zip archive of these files, made by another program than ours.
std::string foreignZip(const Contents& files) {
    // The archive is written to a folder of its own, so that it does not pack itself.
    const storage::TemporaryDirectory package;
    const storage::TemporaryDirectory made;
    for (const auto& [name, bytes] : files) storage::writeFile(package / name, bytes);
    // The UTF-8 locale keeps names such as 深 intact in the archive.
    const auto zip = fmt::format("cd '{}' && LC_ALL=C.UTF-8 cmake -E tar cf '{}' --format=zip .",
                                 package.path().string(), (made / "p.zip").string());
    if (std::system(zip.c_str()) != 0) throw std::runtime_error("cannot make a zip archive");
    return storage::readFile(made / "p.zip").value();
}

/// An Android phone that updates from a plain web server, with a package that none of our code has made.
class UpdateFromElsewhere : public testing::Test {
protected:
    UpdateFromElsewhere() {
        rig.settings.platform = "android";
        rig.settings.loginHost = host;
        // Real sockets need real time, which simulated frames do not take by themselves.
        rig.beforeFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        rig.start();
    }

    // The order of these members matters: the server's files are built from `big` and `host`, and
    // the rig comes last so that it is destroyed while the server still runs.
    const std::string big = noise(200'000);
    const std::string host = ownLoopbackAddress();
    const PlainHttpServer server{
        host,
        devserver::kMainPort,
        {{"serverlist.txt", fmt::format(R"(return {{ [0] = {{ status = 1, ip = "{}:{}", name = "1", index = 1 }} }})",
                                        host, devserver::kMainPort)},
         {"versionlist.json", R"({"AppVer": "1.2.0.0", "ResVer": {"7": "p.zip"}})"},
         {"p.zip", foreignZip({{"res/深/a b.txt", "foreign"},
                               {"res/big", big},
                               {"filelist.json", fmt::format(R"({{"{}": "res/big"}})", storage::md5(big))}})}}};
    Rig rig{{.realHttp = true}};
};

TEST_F(UpdateFromElsewhere, AnotherProgramsZipFromAPlainServerWorks) {
    rig.player().waitUntil([&] { return handedOver(rig); }, 300);
    EXPECT_EQ(rig.process().installation->get_szCurVersion(), "7");
    EXPECT_EQ(rig.files().read("深/a b.txt"), "foreign");
    EXPECT_THAT(rig.takeErrors(), ElementsAre());
}

// Runs on its own, in a process that cannot open the library that reads zip archives (see tests/CMakeLists.txt).
TEST_F(UpdateFromElsewhere, DISABLED_WithoutItsUnpackerTheUpdateStallsAndSaysWhy) {
    rig.player().waitUntil([&] { return rig.player().seesText("创建文件失败，请重试..."); }, 300);
    EXPECT_FALSE(handedOver(rig));
    // Exactly one error may be reported, and it has to name the library, so that the cause can be
    // read from the log.
    EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr("libzip")));
}

}  // namespace
}  // namespace lair::test
