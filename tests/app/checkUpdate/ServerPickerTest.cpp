// Area: update
#include "app/checkUpdate/UpdateAddresses.h"
#include "app/checkUpdate/VersionList.h"
#include "app/checkUpdate/fwqNode.h"
#include "app/checkUpdate/updatewnd.h"
#include "app/common/Nodes.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Pair;

// Each open() starts the client afresh on the given server list, while the stored choices outlive
// the restart. The frame at its end lets the requested list arrive before a test looks at it.
class ServerPicker : public Journey {
protected:
    void open(const std::string& list) {
        site.serve("serverlist.txt", list);
        rig.stop();
        App& login = rig.loadLayer();
        ui::Widget& view = interfaceRoot(login).addChild(createLoadingView(login));
        view.setPage("c7", 0);
        picker().sv_setNode(login, view);
        picker().sendSv({});
        player.frame();
    }

    void choose(const std::string& name) {
        // Pressing the small field is needed only while the list is hidden, so a test may choose
        // again whether or not the last choice closed it.
        if (!player.sees("fwqList")) player.press("SVMySmallTouch");
        player.pressRowWithText("fwqList", name);
    }

    fwqNode& picker() { return *rig.process().fwqNode; }
    // The last two servers chosen, the latest first; -1 stands for none.
    std::pair<Int, Int> stored() {
        return {rig.store().getInteger("SVMySv1", -1), rig.store().getInteger("SVMySv2", -1)};
    }
};

// Keys may be numbers or texts. Entry 4 has no status, "x" is no number and 5 holds no table, so
// these three are left out.
constexpr const char* kList = R"(return {
    [0] = {status = 1, ip = "zero:1", name = "零", index = 2},
    ["1"] = {status = 1, ip = "one:1", name = "壹", index = 1, bNew = 1},
    [2] = {status = 0, ip = "two:1", name = "贰", index = 1},
    [3] = {status = 1, ip = "three:1", name = "叁", index = 1},
    [4] = {ip = "no status:1", name = "肆", index = 1}, x = {}, [5] = "no entry" })";

TEST_F(ServerPicker, RemembersTheLastTwoChoices) {
    open(kList);
    const auto id = [](Int svID) { return Field(&fwqInfo::svID, svID); };
    // The three servers with index 1 come before server 0 with index 2.
    EXPECT_THAT(picker().TbFWQMsg(), ElementsAre(id(2), id(3), id(1), id(0)));
    // Server 0 is stored before the player has chosen anything.
    EXPECT_THAT(stored(), Pair(0, -1));

    // A status of 0 refuses the choice: the notice appears, and there is still no second recent
    // server to show.
    choose("贰");
    EXPECT_TRUE(player.seesText("服务器停服维护中..可加Q群：100000001"));
    EXPECT_FALSE(player.sees("svItem2"));
    choose("壹");
    EXPECT_TRUE(player.seesText("你选择了：壹"));
    EXPECT_FALSE(player.sees("fwqList"));
    EXPECT_EQ(app().g_GameDataMgr->SvrIp, "one:1");

    // The restart shows the stored choice. Picking the older of the two then swaps them, from 1
    // and 0 to 0 and 1.
    open(kList);
    EXPECT_EQ(player.text("SVMySmall.svName"), "壹");
    player.press("SVMySmallTouch");
    player.press("svItem2");
    EXPECT_THAT(stored(), Pair(0, 1));
    EXPECT_EQ(picker().getCurSVID()->name, "零");
}

// The only server is shown by name but does not count as chosen, so the picker asks for a choice a
// moment later.
TEST_F(ServerPicker, WithoutADefaultServerThePlayerMustChoose) {
    open(R"(return {[7] = {status = 9, ip = "seven:1", name = "柒", index = 1}})");
    EXPECT_EQ(player.text("SVMySmall.svName"), "柒");
    EXPECT_FALSE(picker().getCurSVID());
    player.wait(0.2);
    EXPECT_TRUE(player.seesText("请选择服务器"));
}

TEST_F(ServerPicker, EachBuildUpdatesFromItsOwnRoot) {
    // The platform is set before open() because the restart takes it up; the channel is set after
    // it, on the configuration of the new client.
    const auto rootOf = [&](const char* platform, const char* channel) {
        rig.settings.platform = platform;
        open(kList);
        app().g_Cfg->G_PackageName = channel;
        chooseUpdateServer(app());
        return getSvrIpTest(app()).value_or("") + rootURL(app());
    };
    EXPECT_EQ(rootOf("desktop", ""), "http://127.0.0.1:8096/AndroidUpdatePackageTest/");
    EXPECT_EQ(rootOf("android", "game.lair.test"), "http://127.0.0.1:8096/AndroidUpdatePackageTest/");
    EXPECT_EQ(rootOf("ios", ""), "pub_http://zero:1/UpdatePackage/");
    // Written last, so that the three cases above run without it.
    rig.files().write("testsvr.txt", "");
    EXPECT_EQ(rootOf("android", ""), "local_http://localhost:8097/AndroidUpdatePackageTapTap/");
}

// The version text gives its digits as one number, and the type may be a text. Packages follow
// their keys as numbers, 9 before 10, where an order by text would put "10" first; the key "x" is
// dropped.
TEST(UpdateLists, AreReadLeniently) {
    const auto list =
        VersionList::read(R"({"AppVer": "1.2.0.0", "GameType": "1", "ResVer": {"10": "b", "9": "a", "x": "c"}})");
    EXPECT_EQ(list->appNumber, 1200);
    EXPECT_EQ(list->gameType, Cfg::shenhe);
    EXPECT_THAT(list->packages, ElementsAre(Field(&PackageRecord::zip, "a"), Field(&PackageRecord::zip, "b")));

    // A second block with the same sum neither replaces the first nor adds to it. The block
    // without packages ends the reading, so "b" is not reached.
    EXPECT_THAT(g_decodeXML(R"(<Version>
        <UpdatePackages zipMd5="a"><Package filename="1"/><Package filename="2"/></UpdatePackages>
        <UpdatePackages zipMd5="a"><Package filename="later"/></UpdatePackages>
        <UpdatePackages zipMd5="ends the reading"/>
        <UpdatePackages zipMd5="b"><Package filename="unread"/></UpdatePackages></Version>)"),
                ElementsAre(Pair("a", ElementsAre("1", "2"))));
}

}  // namespace
}  // namespace lair::test
