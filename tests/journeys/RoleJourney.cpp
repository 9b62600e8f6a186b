// Area: role
#include "app/common/WndMgr.h"
#include "app/common/panleMgr.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "cfg/MainBtns_D.h"
#include "cfg/pet_D.h"
#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "cfg/tianfu_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/request_getRoleMsg.h"
#include "proto/request_getRoleSkillMsg.h"
#include "proto/request_getTianfuMsg.h"
#include "public/text/Calendar.h"
#include "public/text/Concat.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using devserver::Call;
using testing::IsEmpty;

// Buttons of the main menu.
constexpr Int kAltar = 4;
constexpr Int kRecast = 141;
// Also the key of the table row from which the phone test reads the opening level.
constexpr Int kInheritance = 142;

// Follows a new player through the role panels. startAt shapes the account on the server, the
// helpers press buttons and wait for the answer, and sent shows which requests left the client, so
// a refusal made locally can be told from one made by the server.
struct RoleJourney : Journey {
    /// Logs in as a new player who is past the guide and has reached this level.
    void startAt(
        Int level, const std::function<void(Call&)>& prepare = [](Call&) {}) {
        // The first login is needed for an account that can be changed; the second makes the
        // client load the changed record.
        player.logIn(Account::NewPlayer);
        onServer([&](Call& call) {
            call.player.values[otherDBMsgID::GuideID] = 1;
            call.player.roleTbMsg[RoleAttMsg::level] = level;
            prepare(call);
        });
        player.logInAgain();
        // Forgets the frames of both logins, so that sent counts only what the test itself causes.
        rig.sockets().frames.clear();
    }

    // One frame after the change lets the client receive it before the test looks.
    void onServer(const std::function<void(Call&)>& action) {
        server->act(player.userId(), action);
        player.frame();
    }
    void grant(Int cfgId, Int amount) {
        onServer([=](Call& call) { call.grant(cfgId, amount); });
    }

    void openFromSheet(std::string_view button) {
        player.pressText("角色");
        player.press(button);
    }
    /// Presses, and waits for the answer.
    void ask(std::string_view button) {
        player.press(button);
        player.frame();
    }
    // The first press only opens a question; the action follows from the second.
    void confirm(std::string_view button) {
        player.press(button);
        player.pressText("确定");
        player.frame();
    }

    const Player& me() { return *app().player; }
    double attribute(Int id) { return app().g_roleMsg->getRoleAttValue(id).number(); }
    template <class Request>
    std::vector<Request> sent() {
        return rig.sockets().sent<Request>();
    }
};

TEST_F(RoleJourney, LevelsCostCoinsRaiseTheAttributesAndEndAtTheLimit) {
    startAt(1);
    openFromSheet("btnsj");
    for (const auto name : {"LvUpPanle.btn1", "btn10", "btn50"}) EXPECT_FALSE(player.canPress(name)) << name;
    const Rect button = player.get("btn10").worldBounds();
    // Taps the middle of the button on the screen instead of pressing it by name, to show that a
    // disabled button really sends nothing.
    player.tap({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_THAT(sent<proto::request_getRoleMsg>(), IsEmpty());

    // Enough for ten levels with nothing left over: the balance checked further down counts from
    // the next 100'000 alone.
    grant(g_resCfgId::coin, 1'010);
    player.press("btnsj");
    EXPECT_FALSE(player.canPress("btn50"));
    ask("btn10");
    EXPECT_TRUE(player.sawToast("角色等级+10"));
    EXPECT_EQ(player.text("roleLevText"), "Lv.11");
    EXPECT_EQ(player.text("curAtt1"), "24");
    EXPECT_FALSE(player.canPress("btn10"));

    grant(g_resCfgId::coin, 100'000);
    player.press("btnsj");
    ask("btn50");
    // Fifty levels are asked for, but 11 + 9 = 20 is the limit. Only those nine are paid for: 9 *
    // 11 * 111 = 10'989, which leaves 89'011.
    EXPECT_TRUE(player.sawToast("角色等级+9"));
    EXPECT_EQ(me().resource(g_resCfgId::coin), 100'000 - 9 * 11 * 111);
    ask("btn10");
    EXPECT_TRUE(player.sawToast("等级已达上限"));

    // Logging in again shows that the levels are in the server's record and not only on the
    // screen.
    player.logInAgain();
    player.pressText("角色");
    EXPECT_EQ(player.text("levBar"), "等级 20/20");
}

TEST_F(RoleJourney, EvolvesAndIsReborn) {
    // One level short of the 80 this evolution needs, so that materials and level can fail one
    // after the other.
    startAt(79, [](Call& call) { call.player.roleTbMsg[RoleAttMsg::jinhua] = 3; });
    openFromSheet("btnjh");
    player.pressText("材料不足");
    grant(GoodsId::evolutionMaterial, 400);
    grant(GoodsId::rebirthMaterial, 100);
    ask("jinhuaPanle.btn1");
    EXPECT_TRUE(player.sawToast("需要等级达到80"));
    // The client knows the level is too low and does not ask the server.
    EXPECT_THAT(sent<proto::request_getRoleMsg>(), IsEmpty());

    onServer([](Call& call) { call.player.roleTbMsg[RoleAttMsg::level] = 80; });
    ask("jinhuaPanle.btn1");
    EXPECT_EQ(player.text("roleName"), "头目·黑石魔王");
    EXPECT_EQ(player.text("texteed"), "等级达到100级");

    player.press("btnzs");
    ask("zhuanshengPanle.btn1");
    EXPECT_TRUE(player.sawToast("需要等级达到100"));
    onServer([](Call& call) { call.player.roleTbMsg[RoleAttMsg::level] = 100; });
    ask("zhuanshengPanle.btn1");
    EXPECT_EQ(player.text("textNeedLev"), "角色达到160级");
    player.wait(2);

    player.logInAgain();
    player.pressText("角色");
    // Evolution went from 3 to 4, and the rebirth did not set it back.
    EXPECT_EQ(player.text("jhBar"), "进化 4/7");
    EXPECT_EQ(player.text("zsBar"), "转生 1/10");
}

TEST_F(RoleJourney, ASlotOpensTheBagOverTheSheet) {
    player.logIn(Account::Veteran);
    openFromSheet("euqItem3");
    EXPECT_EQ(app().g_WndMgr->getTopWndID(), wnd::kBag);
    // Escape closes the bag alone; the sheet below it must be usable again.
    player.pressEscape();
    EXPECT_TRUE(player.canPress("btnsj"));
}

TEST_F(RoleJourney, CollectedKnowledgeRaisesASkill) {
    // Three hours away count as two: ten seconds later the panel shows 2:00:10, not 3:00:10.
    startAt(1, [](Call& call) { call.player.values[otherDBMsgID::lastGetXSTime] = call.now - 3 * kSecondsPerHour; });
    openFromSheet("btnjn");
    EXPECT_EQ(player.text("bar2"), "100%");
    player.wait(10.1);
    EXPECT_EQ(player.text("textOffTime"), "离线时间：2小时0分10秒");
    // The knowledge is still waiting to be collected, so nothing can be spent yet.
    player.pressRow("skillList", 1, "btnLevUp");
    EXPECT_TRUE(player.sawToast("学识不足"));

    ask("btnGetXS");
    EXPECT_EQ(player.text("textXueshi"), "2.16k");
    EXPECT_EQ(player.text("bar2"), "0%");
    player.pressRow("skillList", 2, "btnLevUp");
    EXPECT_TRUE(player.sawToast("需要第1层技能达到20级"));
    player.pressRow("skillList", 1, "btnLevUp");
    player.frame();
    EXPECT_EQ(player.row("skillList", 1).child("textLev").text(), "Lv.1");

    grant(g_resCfgId::coin, 101);
    ask("btn50");
    EXPECT_EQ(player.text("n336"), "学识：+6");
    // Of the five presses three reach the server: collecting, raising the first skill, and btn50.
    // The two refused ones are stopped in the client.
    EXPECT_EQ(sent<proto::request_getRoleSkillMsg>().size(), 3);

    player.logInAgain();
    EXPECT_EQ(me().skillLevels, (Keyed<Int>{{1, 1}}));
    EXPECT_EQ(me().comprehension(), 2);
}

// The constructor does the preparation, and each test gets a fresh fixture, so every talent test
// begins with the panel open and its points unspent.
struct TalentJourney : RoleJourney {
    static constexpr Int kClaws = 2;

    /// Seven points, and a tree whose every talent adds 30 physical attack a point.
    TalentJourney() {
        startAt(80, [](Call& call) {
            for (auto& [position, talent] : call.player.talents) talent.cfgID = kClaws;
        });
        openFromSheet("btntf");
    }

    // Selects the talent once and then presses for each point. Presses that are refused still
    // count, so fewer points than asked for may be spent.
    void addPoints(Int layer, Int place, Int points) {
        player.pressRow("tfList", layer, concat("item", place));
        for (Int point = 0; point < points; ++point) ask("btnXl");
    }
    std::string titleOf(Int layer) { return player.row("tfList", layer).child("item1").text(); }
};

TEST_F(TalentJourney, SixPointsOpenTheNextLayerAndAResetGivesThemBack) {
    const double attack = attribute(RoleAttMsg::wlDps);
    EXPECT_EQ(titleOf(2), "未知");
    addPoints(1, 1, 5);
    // Five points are enough to reveal the second layer, though spending there takes six.
    EXPECT_EQ(titleOf(2), "利爪");
    addPoints(2, 1, 1);
    EXPECT_TRUE(player.sawToast("需要1层至少6点天赋"));
    EXPECT_EQ(sent<proto::request_getTianfuMsg>().size(), 5);

    // The first talent is full at five points, so the sixth goes to its neighbour. That opens the
    // second layer, which takes the seventh and last point: 5 + 1 + 1.
    addPoints(1, 1, 1);
    EXPECT_TRUE(player.sawToast("天赋已满级"));
    addPoints(1, 2, 1);
    addPoints(2, 1, 2);
    EXPECT_TRUE(player.sawToast("天赋点不足"));
    EXPECT_EQ(player.text("textFreeNum"), "空闲天赋点：0/10");
    EXPECT_EQ(attribute(RoleAttMsg::wlDps), attack + 7 * 30);

    player.logInAgain();
    // The attributes are computed afresh after a login, so this also shows that the spent points
    // were stored.
    EXPECT_EQ(attribute(RoleAttMsg::wlDps), attack + 7 * 30);
    openFromSheet("btntf");
    confirm("btnYW");
    EXPECT_EQ(player.text("textFreeNum"), "空闲天赋点：7/10");
    EXPECT_EQ(attribute(RoleAttMsg::wlDps), attack);
    // A reset costs diamonds, and the first one leaves too few for another.
    confirm("btnYW");
    EXPECT_TRUE(player.sawToast("钻石不足"));
}

TEST_F(TalentJourney, ARerollRedrawsTheChosenTalentUntilTheAllowanceIsUsedUp) {
    addPoints(1, 3, 1);
    for (int reroll = 0; reroll < 10; ++reroll) {
        confirm("btnTm");
        // A reroll may draw the same talent again, so the name is compared with the record instead
        // of being expected to change.
        EXPECT_EQ(player.text("textName"), sampleTables().rowOrBlank<cfg::tianfu_D>(me().talents.at(3).cfgID).name);
    }
    // The point spent at the start has come back with the rerolling.
    EXPECT_EQ(player.text("textFreeNum"), "空闲天赋点：7/10");
    EXPECT_EQ(player.text("textReload"), "(0)");
    // Pressed without confirming: the refusal comes before the question is asked.
    player.press("btnTm");
    EXPECT_TRUE(player.sawToast("改命次数已用完"));

    player.press("btnTj");
    player.pressText("财富");
    EXPECT_EQ(player.rowAt("tjList", 1).text(), "4.收纳");
}

TEST_F(RoleJourney, EveryTabOfTheCollectionShowsItsOwnShare) {
    startAt(1);
    openFromSheet("btntj");
    const auto expectShares = [&](std::initializer_list<const char*> shares) {
        Int tab = 0;
        for (const char* share : shares) {
            // Counts up before use, so the first share belongs to btn1 and a shorter list leaves
            // the last tabs out.
            player.press(concat("tabs.btn", ++tab));
            EXPECT_EQ(player.text("textPro"), concat("收集:(", share, "%)")) << "tab " << tab;
        }
    };
    expectShares({"6.6", "14.6", "0", "0", "0", "0"});

    onServer([](Call& call) {
        const auto collectAll = [&](const auto& rows) {
            for (const auto& row : rows) devserver::collect(call.player, row.key, kTopQuality);
        };
        collectAll(call.tables.getCfgMsg<cfg::role_D>());
        collectAll(call.tables.getCfgMsg<cfg::roleSkill_D>());
        collectAll(call.tables.getCfgMsg<cfg::pet_D>());
        collectAll(call.tables.getCfgMsg<cfg::zhuangbei_D>());
        collectAll(call.tables.getCfgMsg<cfg::zhuangbeiTao_D>());
        // Pet skills are collected by family, so one skill stands for each and no table is walked.
        for (Int family = 1; family <= tbGameConst::petSkillType; ++family) {
            devserver::collect(call.player, petSkillId(family, 1), kTopQuality);
        }
        call.raise(devserver::Handled{});
    });
    // The sixth tab is still open from the first round, so its share has to change without being
    // pressed again.
    EXPECT_EQ(player.text("textPro"), "收集:(100%)");
    player.pressRowAt("list6", 0);
    EXPECT_EQ(player.text("decTaoPanle.textNum"), "收集（100%）");
    player.press("closeBtn");
    expectShares({"100", "100", "100", "100", "100"});
}

TEST_F(RoleJourney, ARecastChangesTheRole) {
    startAt(10);
    player.pressText("主城");
    player.pressRow("topbtnList", kAltar);
    player.frame();
    ask("btncz");
    EXPECT_TRUE(player.sawToast("重铸草不足"));
    ask("btnReload");
    EXPECT_TRUE(player.sawToast("刷新完毕"));
    EXPECT_EQ(me().resource(g_resCfgId::diamond), 50);

    // The draw may bring back the first role, so it is repeated up to twenty times, with herbs for
    // just one recast each time.
    for (int recast = 0; recast < 20 && me().roleId() == kFirstRoleId; ++recast) {
        grant(GoodsId::recastHerb, tbGameConst::chongzhu);
        ask("btncz");
    }
    const cfg::role_D& won = sampleTables().rowOrBlank<cfg::role_D>(me().roleId());
    // Stops the test here, as the checks that follow mean nothing without a new role.
    ASSERT_NE(won.key, kFirstRoleId);
    EXPECT_TRUE(player.sawToast("获得" + won.name));
    player.press("btnTj");
    EXPECT_EQ(player.row("list1", won.key).page("c1"), 2);

    player.logInAgain();
    player.pressText("角色");
    EXPECT_EQ(player.text("roleName"), won.name);
}

TEST_F(RoleJourney, LateOffersDoNotCoverThePanelChosenSince) {
    startAt(30);
    player.pressText("主城");
    // Holds back the answers, so that the offers for the altar arrive only after another panel was
    // chosen.
    rig.sockets().stalled = true;
    player.pressRow("topbtnList", kAltar);
    player.pressRow("topbtnList2", kInheritance);
    rig.sockets().stalled = false;
    player.frame();
    EXPECT_FALSE(player.sees("btncz"));
    player.pressRow("topbtnList2", kRecast);
    EXPECT_TRUE(player.canPress("btncz"));
    // The late offers were kept although they were not shown, so returning to the panel needs no
    // second request.
    EXPECT_EQ(sent<proto::request_getBaozangMsg>().size(), 1);
}

TEST_F(RoleJourney, OnAPhoneTheMenuOpensWithTheLevel) {
    const Int opensAt = sampleTables().rowOrBlank<cfg::MainBtns_D>(kInheritance).openLev;
    // Leaves the main city and comes back, so that the menu is drawn with the new level.
    const auto visitAltarAt = [&](Int level) {
        onServer([=](Call& call) { call.player.roleTbMsg[RoleAttMsg::level] = level; });
        player.pressText("角色");
        player.pressText("主城");
        player.pressRow("topbtnList", kAltar);
    };
    // Set before the logins, since the menu's locks are checked here as a phone shows them.
    rig.settings.platform = "android";
    startAt(1);
    visitAltarAt(9);
    EXPECT_EQ(player.text("textOpenLev"), "祭坛:10级开放");
    EXPECT_FALSE(player.sees("btnDjj"));
    EXPECT_FALSE(player.sees("BtnGG"));

    visitAltarAt(opensAt - 1);
    player.pressRow("topbtnList2", kInheritance);
    EXPECT_TRUE(player.sawToast(concat(opensAt, "级开放")));
    // The refused press leaves the recasting panel where it was.
    EXPECT_EQ(app().g_panleMgr->panleID(), "Componentchongzhu");

    visitAltarAt(opensAt);
    player.pressRow("topbtnList2", kInheritance);
    EXPECT_EQ(app().g_panleMgr->panleID(), "Componenttoushi");
}

TEST_F(RoleJourney, ALockedGroupComesLastAndCoversThePanelBeforeIt) {
    startAt(1);
    player.pressText("主城");
    player.pressText("设置");
    // The altar has the lowest menu number used here but stands last while it is locked.
    EXPECT_EQ(player.rowAt("topbtnList", 4).text(), "祭坛");
    player.pressText("祭坛");
    EXPECT_TRUE(player.sees("textOpenLev"));
    const Rect notice = player.get("textOpenLev").parent()->worldBounds();
    for (const ui::Widget* control : player.pressable()) {
        // A control lying wholly between the top and bottom of the notice would belong to the
        // settings panel opened before, and could still be pressed through it.
        const Rect bounds = control->worldBounds();
        EXPECT_FALSE(bounds.y > notice.y && bounds.bottom() < notice.bottom()) << control->name();
    }
}

TEST_F(RoleJourney, DrawingAMenuButtonUsesItsBadgeUp) {
    constexpr Int treasures = G_MaoPaoMsgType::baozang;
    startAt(1);
    player.pressText("主城");
    app().g_gNodeConTrol->setMaoPaoMsg(treasures, 1);
    // Opening the group draws the button with its badge and clears the badge, so the second
    // opening shows none.
    player.pressText("福利");
    EXPECT_EQ(player.row("topbtnList2", treasures).page("c2"), 1);
    player.pressText("福利");
    EXPECT_EQ(player.row("topbtnList2", treasures).page("c2"), 0);

    app().g_gNodeConTrol->setMaoPaoMsg(treasures, 1);
    EXPECT_EQ(player.row("topbtnList2", treasures).page("c2"), 1) << "A button on show is drawn again at once";
}

TEST_F(RoleJourney, TheMenuAlwaysOpensOnItsFirstGroupAndCountsUnreadMail) {
    startAt(1);
    player.pressText("主城");
    player.pressText("商城");
    // Leaving while the shop is chosen checks that the choice is not remembered.
    player.pressText("角色");
    player.pressText("主城");
    EXPECT_EQ(player.text("titleD"), "每日历练");

    app().g_gNodeConTrol->showNewNumberNode(GMaoPaoNumTag::mail, 3);
    EXPECT_EQ(player.text("maopao1"), "3");
}

}  // namespace
}  // namespace lair::test
