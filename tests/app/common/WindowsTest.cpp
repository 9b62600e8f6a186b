// Area: frame
#include "app/common/CTimer.h"
#include "app/common/FrameHooks.h"
#include "app/common/itemPoolContorl.h"
#include "app/views/Screen.h"
#include "app/views/SubPanel.h"
#include "app/views/panle/quedingItem.h"
#include "app/views/panle/touchDDPanle.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "public/define/CfgIds.h"
#include "public/text/Concat.h"
#include "support/ClientTest.h"

namespace lair {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What the stand-in windows and panels are made from.
struct Set {
    // A reference, so the set must not outlive the client it belongs to.
    App& app;
    std::vector<std::string> calls;
};

// A window that does nothing but log its life under its own id. The id is a template argument, so
// each window id gets a class of its own, as the typed calls of the manager need.
template <const std::string_view& id>
class Plain : public Screen {
public:
    static constexpr std::string_view kId = id;
    explicit Plain(Set& set) : Screen(set.app), calls_(set.calls) {}

    // The default is what a window gets when a tab or a plain openWnd passes nothing, logged as
    // "open 0".
    void openWnd(Int data = 0) { calls_.push_back(concat(id, " open ", data)); }
    // Hands out a callback that a test can keep beyond the life of the window; guard() then has to
    // swallow it.
    Callback guarded() {
        return guard([this] { calls_.emplace_back("late"); });
    }

private:
    void initWnd() override {
        calls_.push_back(concat(id, " init"));
        onPress("leave", &Plain::leave);
    }
    void closeWnd() override { calls_.push_back(concat(id, " close")); }
    // Closes first and touches the window afterwards on purpose: the object and its components
    // have to last until the handler returns.
    void leave() {
        close();
        child("leave").setText("gone");
        calls_.push_back(concat(wndId(), " went on"));
    }

    std::vector<std::string>& calls_;
};

// The panel counterpart of Plain. It takes a number and a text, so that a test can see whether
// both come back when the panel is restored.
template <const std::string_view& id>
class PlainPanel : public SubPanel {
public:
    static constexpr std::string_view kId = id;
    explicit PlainPanel(Set& set) : SubPanel(set.app), calls_(set.calls) {}

    void openWnd(Int number = 0, const std::string& word = "") { calls_.push_back(concat(id, " open ", number, word)); }

private:
    void closeWnd() override { calls_.push_back(concat(id, " close")); }

    std::vector<std::string>& calls_;
};

// Named constants with static storage, because a template parameter that is a reference cannot
// bind to a temporary.
constexpr std::string_view kLevelUp = "LvUpPanle";
constexpr std::string_view kEvolve = "jinhuaPanle";
constexpr std::string_view kGoods = "goodsDecItem";

using Role = Plain<wnd::kRole>;
using Skills = Plain<wnd::kRoleSkills>;
using LevelUp = PlainPanel<kLevelUp>;

/// The real managers and tables over plain components, which shadow those of the game.
class WindowsTest : public test::ClientTest {
protected:
    WindowsTest() {
        // The writable directory is searched first, so the components written there win over the
        // game's own of the same name.
        rig.files().addSearchPath(rig.files().writableDirectory(), storage::Files::Place::Front);
        addWindows<wnd::kMainMenu, wnd::kRole, wnd::kBattle, wnd::kPets, wnd::kBag, wnd::kRoleSkills, wnd::kDuel>();
        addPanel<kLevelUp>("B_Role");
        addPanel<kEvolve>("B_Role");
        addPanel<kGoods>("d_node");
        // Every test starts with the battle window at the bottom of the stack and its two calls in
        // the log.
        windows.openWnd(wnd::kBattle, 2);
    }

    template <const std::string_view&... ids>
    void addWindows() {
        (windows.add<Plain<ids>>(set), ...);
        // Each id must be in the window table, since package and component come from it. The boxes
        // and the inner component carry the names that the pools, the safe area and the panels
        // look for, and the buttons stand apart so that each can be pressed.
        for (const auto id : {ids...}) {
            write(WndMgr::getTbWndMsg(id)->package, WndMgr::getTbWndMsg(id)->component, R"(
                <Backdrop>
                  <box name="safeArea"/> <box name="enemyPanle"/> <box name="skillPanle"/>
                  <d_node.ResourceBar/>
                  <Button name="closeBtn" at="0 100"/> <Button name="leave" at="220 100"/>
                  <Button name="btnHelp" at="440 100" data="4"/>
                  <component name="wndPanle1" rect="0 600 710 400"><text name="title"/></component>
                </Backdrop>)");
        }
    }

    // Registers the panel and writes its component into the given package. It holds only a close
    // button, placed below the top edge.
    template <const std::string_view& id>
    void addPanel(std::string_view package) {
        panels.add<PlainPanel<id>>(set);
        write(package, id, R"(<component size="400 300"><Button name="closeBtn" y="200"/></component>)");
    }

    void write(std::string_view package, std::string_view component, std::string_view xml) {
        rig.files().write(concat("ui/", package, "/", component, ".xml"), xml);
    }

    // Empties the log as it reads it, so each expectation covers just the calls since the last
    // one; some tests call it only to discard the opening.
    std::vector<std::string> calls() { return std::exchange(set.calls, {}); }
    // The ids from the bottom of the stack to the top.
    std::vector<std::string_view> stack() const { return {windows.tbOpenWnd().begin(), windows.tbOpenWnd().end()}; }

    // The references below are taken from `app`, so it has to be the first member.
    App& app = rig.loadLayer();
    Set set{app};
    WndMgr& windows = *app.g_WndMgr;
    panleMgr& panels = *app.g_panleMgr;
};

TEST_F(WindowsTest, TabsCloseButtonsAndEscapeMoveThroughTheStack) {
    EXPECT_THAT(calls(), ElementsAre("B_FbBat init", "B_FbBat open 2"));
    // The last window on the stack cannot be closed; the attempt is only logged.
    player.pressEscape();
    EXPECT_TRUE(rig.logged("closeWnd error"));

    player.press("btn1");
    player.press("btn2");
    // showWnd lays the window over the one below, which stays visible, while opening by a tab
    // hides what it covers. The tab bar cannot be reached as long as the overlay is there.
    windows.showWnd<Skills>(7);
    EXPECT_THAT(stack(), ElementsAre("B_FbBat", "MainScene", "B_Role", "SkillPanle"));
    EXPECT_FALSE(windows.isVisible(wnd::kBattle) || windows.isVisible(wnd::kMainMenu));
    EXPECT_TRUE(windows.isVisible(wnd::kRole));
    EXPECT_FALSE(player.canPress("btn5"));
    EXPECT_EQ(calls().back(), "SkillPanle open 7");

    player.press("closeBtn");
    EXPECT_THAT(calls(), ElementsAre("SkillPanle close"));
    // Another tab takes the place of the role window, which is gone as an object too.
    player.press("btn5");
    EXPECT_THAT(stack(), ElementsAre("B_FbBat", "MainScene", "B_Pet"));
    EXPECT_EQ(windows.getWnd<Role>(), nullptr);

    // The battle window is already on the stack, so its tab opens it again without a second init.
    player.press("btn3");
    EXPECT_THAT(calls(), ElementsAre("B_Pet init", "B_Pet open 0", "B_FbBat open 0"));
    player.pressEscape();
    // The battle window has moved from below the menu to above it.
    EXPECT_THAT(stack(), ElementsAre("MainScene", "B_FbBat"));
    EXPECT_TRUE(player.sees("B_FbBat"));
    EXPECT_EQ(player.get("btn3.iconBg").icon(), TabBar::backing(true));
    EXPECT_EQ(player.get("btn5.iconBg").icon(), TabBar::backing(false));

    player.press("btn2");
    player.pressEscape();
    EXPECT_EQ(windows.getTopWndID(), wnd::kBattle);
    EXPECT_EQ(player.get("btn3.iconBg").icon(), TabBar::backing(true)) << "the bar follows the uncovered window";
    EXPECT_EQ(player.get("btn2.iconBg").icon(), TabBar::backing(false));
}

TEST_F(WindowsTest, OpeningACoveredWindowMakesItAnewAndTheTopOneOnlyRefreshes) {
    std::vector<std::string_view> dropped;
    // Records the ids in the order in which windows are taken down.
    app.hooks->delRegisterAttLisener = [&](std::string_view id) { dropped.push_back(id); };
    windows.openWnd<Role>();
    windows.showWnd<Skills>();
    calls();

    // The role window lies under the skills. Both are dropped, the top one first, and a new role
    // window is made. The next call finds it on top and merely passes the new data; an unknown id
    // changes nothing.
    windows.openWnd<Role>(1);
    windows.openWnd(wnd::kRole, 2);
    windows.openWnd("nowhere");
    EXPECT_THAT(calls(), ElementsAre("B_Role init", "B_Role open 1", "B_Role open 2"));
    EXPECT_THAT(dropped, ElementsAre("SkillPanle", "B_Role"));
    EXPECT_THAT(stack(), ElementsAre("B_FbBat", "B_Role"));
}

TEST_F(WindowsTest, AHandlerGoesOnAfterClosingItsOwnWindowAndLaterCallbacksAreDropped) {
    windows.showWnd<Skills>();
    // Taken while the window is alive and run after it has closed, when it must do nothing.
    const Callback late = windows.getWnd<Skills>()->guarded();
    calls();
    player.press("leave");
    late();
    // The handler runs to its end after close(), and "late" does not appear.
    EXPECT_THAT(calls(), ElementsAre("SkillPanle close", "SkillPanle went on"));
    EXPECT_THAT(stack(), ElementsAre("B_FbBat"));
}

TEST_F(WindowsTest, ClosingByIdReleasesTheWindowsTimers) {
    windows.showWnd<Skills>();
    // The window is the timer's owner, so closing the window by its id has to release the timer
    // with it.
    const Int timer = app.g_Timer->createLoopTimer(1, windows.getCurWnd(), [] {});
    windows.closeWnd(wnd::kRoleSkills);
    EXPECT_EQ(app.g_Timer->getTimerByID(timer), nullptr);
}

TEST_F(WindowsTest, ASwitchShowsTheHiddenTabBarEndsTheTouchBlockerAndStaysUnderDialogs) {
    windows.openWnd(wnd::kBag);
    windows.mainBtn()->setVisible(false);
    app.g_touchDDPanle->openWnd();
    // The blocker covers the whole window, so not even its own button answers.
    EXPECT_FALSE(player.canPress("leave"));
    windows.openWnd<Role>();
    EXPECT_TRUE(player.canPress("btn3"));

    // The dialog stays above the window opened after it: its button can be pressed, the tab bar
    // beneath cannot.
    confirm(app, "?", [] {});
    windows.openWnd(wnd::kBattle);
    EXPECT_TRUE(player.canPress("Button"));
    EXPECT_FALSE(player.canPress("btn3"));
}

TEST_F(WindowsTest, ANotchPushesTheSafeAreaDown) {
    EXPECT_EQ(windows.getCurWnd()->basePos(), 0);
    // The safe area begins at 44. The window's content begins 16 further down, at 60, and keeps
    // the lower edge: 60 + 1380 = 1440.
    rig.stage().setSafeArea({0, 44, 710, 1396});
    windows.openWnd<Role>();
    EXPECT_EQ(windows.getCurWnd()->height(), 1380);
    EXPECT_EQ(windows.getCurWnd()->child("safeArea").worldBounds(), (Rect{0, 60, 710, 1380}));
}

TEST_F(WindowsTest, CountersAreBoundAndTheStandardButtonsLeadToHelpAndRecharge) {
    std::vector<Int> bound;
    // Set before the window opens, because the counters of the resource bar are bound during the
    // opening.
    app.hooks->setItemCallback = [&](Int resource, std::string_view, Int, ui::Widget&) { bound.push_back(resource); };
    windows.openWnd<Role>();
    EXPECT_THAT(bound, ElementsAre(g_resCfgId::coin, g_resCfgId::diamond, g_resCfgId::shuijin));

    player.press("btnHelp");
    // The help text belongs to the number 4 that the plain button carries as its data.
    EXPECT_NE(player.text("ggDecList.item1"), "");
    player.press("ComponentHelp.closeBtn");

    // The button of the second counter leads to the main menu and asks there for the recharge
    // panel.
    player.press("resTip2.btn");
    EXPECT_EQ(windows.getTopWndID(), wnd::kMainMenu);
    EXPECT_TRUE(rig.logged("ComponentCZhi")) << "asked for, although the plain menu has no panels";
}

TEST_F(WindowsTest, APanelGivesWayToAnotherAndIsFoundWhileHidden) {
    // The battle window is on top here, and it does not host this panel.
    EXPECT_EQ(panels.showWndPanle<LevelUp>(), nullptr);
    windows.openWnd<Role>();
    calls();

    const ui::Widget* first = panels.showWndPanle<LevelUp>(1);
    // Showing the second panel closes the first, but only hides it: it can still be found, and the
    // host's title follows the new one.
    panels.showWndPanle(kEvolve, 2);
    EXPECT_EQ(windows.getCurWnd()->child("wndPanle1.title").text(), "进化");
    EXPECT_FALSE(player.sees(kLevelUp));
    EXPECT_NE(panels.getPannelwd<LevelUp>(), nullptr);

    // The panel is closed already, so this logs nothing and leaves its widget to be shown again.
    panels.closeWndPanle(panleMgr::Closing::remove, kLevelUp);
    EXPECT_EQ(panels.showWndPanle<LevelUp>(3), first);
    // A panel that is on show is opened anew with the new number, without a close in between.
    panels.showWndPanle<LevelUp>(4);
    EXPECT_THAT(calls(), ElementsAre("LvUpPanle open 1", "LvUpPanle close", "jinhuaPanle open 2", "jinhuaPanle close",
                                     "LvUpPanle open 3", "LvUpPanle open 4"));
}

TEST_F(WindowsTest, APanelComesBackWithItsArgumentsUntilItClosesItself) {
    windows.openWnd<Role>();
    // The text dies at the end of this statement, so the manager has to keep a copy of its own to
    // restore the panel later.
    panels.showWndPanle<LevelUp>(5, std::string_view(std::string(" from a text that is gone")));
    const Panel* object = panels.getPannelwd(kLevelUp);
    // Only watches the first role window; a shared pointer here would itself keep it alive.
    const std::weak_ptr<ui::Widget> firstRole = windows.getCurWnd()->rootLayout().ref();
    windows.openWnd(wnd::kPets);
    EXPECT_EQ(panels.getPannelwd(kLevelUp), nullptr);
    // A step without time is enough for the closed window to be released.
    rig.step(0);
    EXPECT_TRUE(firstRole.expired()) << "the panel kept its closed window";

    // The new role window brings the panel back by itself, with both arguments and the same panel
    // object.
    windows.openWnd<Role>();
    EXPECT_EQ(calls().back(), "LvUpPanle open 5 from a text that is gone");
    EXPECT_EQ(panels.getPannelwd(kLevelUp), object);

    // Closed by its own button, the panel is forgotten, so returning to the role window does not
    // show it again.
    player.press("LvUpPanle.closeBtn");
    EXPECT_THAT(calls(), ElementsAre("LvUpPanle close"));
    windows.showWnd<Skills>();
    windows.closeWnd();
    EXPECT_THAT(panels.panleID(), IsEmpty());
}

// The same panel id in two windows gives two objects. Were one shared, the second showing would
// take it away from the window beneath; each one hangs under the root of its own host.
TEST_F(WindowsTest, EachHostHasItsOwnPanelObject) {
    windows.openWnd<Role>();
    panels.showWndPanle(kGoods);
    const Panel* inRole = panels.getPannelwd(kGoods);
    windows.showWnd(wnd::kBag);
    panels.showWndPanle(kGoods);
    EXPECT_NE(panels.getPannelwd(kGoods), inRole);
    EXPECT_EQ(&panels.getPannelwd(kGoods)->parentLayout(), &windows.getCurWnd()->rootLayout());
}

// Slots are numbered from 1. With both of the first two taken, a third request makes slot 3
// instead of failing.
TEST_F(WindowsTest, APoolHandsOutItsLowestFreeSlotAndOnlyGrows) {
    itemPoolContorl& pools = *app.g_itemPoolContorl;
    pools.initItemPool("dots", 2, "kit", "Badge");
    ui::Widget* first = pools.getItemPool("dots");
    pools.getItemPool("dots");
    EXPECT_EQ(pools.getItemPool("dots")->number(), 3);

    windows.showWnd(wnd::kDuel);
    // The Pk pools are kept apart, so the name "dots" is still unknown among them.
    EXPECT_EQ(pools.getItemPoolPk("dots"), nullptr);
    pools.initItemPoolPk("dots", 1, "kit", "Badge");
    // The Pk item has the number 1 as well. Were it matched by number alone, slot 1 would be
    // handed out while it is in use.
    pools.returnItemPool("dots", *pools.getItemPoolPk("dots"));
    EXPECT_EQ(pools.getItemPool("dots")->number(), 4) << "a stranger must not free slot 1";

    // Returning an item twice must be harmless.
    pools.returnItemPool("dots", *first);
    pools.returnItemPool("dots", *first);
    EXPECT_FALSE(first->visible());
    // Asking for two slots where four exist neither shrinks the pool nor starts it over, and the
    // lowest free slot is the first one.
    pools.initItemPool("dots", 2, "kit", "Badge");
    EXPECT_EQ(pools.getItemPool("dots"), first);
    EXPECT_EQ(windows.getWnd(wnd::kBattle)->child("enemyPanle").children().size(), 4);
}

TEST_F(WindowsTest, PoolsFilledSoonComeAfterTheNextFrameOrWhenNeededInTheOrderAsked) {
    itemPoolContorl& pools = *app.g_itemPoolContorl;
    const scene::Node& panel = windows.getWnd(wnd::kBattle)->child("enemyPanle");
    const auto field = [&] { return panel.children(); };
    // The number a widget got in its pool, by its place in the panel. The cast to a reference
    // throws if the child is no widget.
    const auto slotAt = [&](std::size_t place) { return dynamic_cast<const ui::Widget&>(*field()[place]).number(); };
    pools.initItemPoolSoon("first", 1, "kit", "Badge");
    pools.initItemPoolSoon("second", 3, "kit", "Badge");
    pools.initItemPoolSoon("third", 1, "kit", "Badge");
    EXPECT_THAT(field(), IsEmpty());

    // A waiting pool makes what it hands out after the pools asked for before it; those after it go on waiting.
    ui::Widget* second = pools.getItemPool("second");
    ASSERT_EQ(field().size(), 2);
    EXPECT_EQ(field()[1].get(), second);
    pools.getItemPool("second");
    pools.getItemPool("second");
    // The second pool now has its three, with the first pool's one below them, and the third pool
    // still waits.
    EXPECT_EQ(field().size(), 4);
    // Beyond what it was asked for, it grows after every pool asked for since.
    pools.getItemPool("second");
    ASSERT_EQ(field().size(), 6);
    EXPECT_EQ(slotAt(4), 1) << "the third pool's";
    EXPECT_EQ(slotAt(5), 4);

    pools.initItemPoolSoon("fourth", 2, "kit", "Badge");
    pools.initItemPool("fifth", 1, "kit", "Badge");
    // The 6 so far, 2 for the fourth pool, which has to come first, and 1 for the fifth.
    EXPECT_EQ(field().size(), 9) << "a pool filled at once comes after those that wait";
    EXPECT_EQ(slotAt(8), 1);
    rig.step(0.05);
    // Nothing was waiting, so the frame adds nothing.
    EXPECT_EQ(field().size(), 9);

    pools.initItemPoolSoon("sixth", 1, "kit", "Badge");
    rig.step(0.05);
    EXPECT_EQ(field().size(), 9) << "the frame that first shows the window makes none";
    rig.step(0.05);
    EXPECT_EQ(field().size(), 10);
}

}  // namespace
}  // namespace lair
