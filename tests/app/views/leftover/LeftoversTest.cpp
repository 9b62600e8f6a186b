// Area: leftovers
#include "app/common/ServerClock.h"
#include "app/common/panleMgr.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/leftover/battle/Outcomes.h"
#include "app/views/leftover/battle/b_SetPanle.h"
#include "app/views/leftover/battle/b_endPanle.h"
#include "app/views/leftover/dialogs/Dialogs.h"
#include "app/views/leftover/dialogs/GMcPanle2.h"
#include "app/views/leftover/dialogs/verifyIDCard.h"
#include "app/views/leftover/dispatch/ComponentShaoDang.h"
#include "app/views/leftover/elves/ElfPanels.h"
#include "app/views/leftover/hero/equQHItem.h"
#include "app/views/leftover/hero/heroConTrol.h"
#include "app/views/leftover/hero/heroDecPanle.h"
#include "app/views/leftover/hero/skillLevUpPanle.h"
#include "app/views/leftover/quest/b_mainRW.h"
#include "app/views/leftover/requisition/b_selectbag.h"
#include "devserver/core/Call.h"
#include "devserver/leftover/MySqlInstance.h"
#include "platform/storage/KeyValueStore.h"
#include "player/Player.h"
#include "player/formulas/Offers.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "support/Journey.h"
#include "support/LeftoverFakes.h"

namespace lair::leftover {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the small panels through a simulated player and compares what they send, recorded by the
// fakes as short strings, with the exact expected list, so a call that should not happen fails a
// test as surely as a missing one. Tests on the fixture open a panel from the context, press its
// controls by name and then read toasts, texts or the record. The journeys further down log in to
// a server instead and look at what its answers put on screen. The last test runs a database
// wrapper on a driver whose pool refuses every connection.
class Leftovers : public test::ClientTest {
protected:
    // Waits 0.3 before each press, the first included, so a panel that was just opened gets time
    // as well. Tests with animations or timers must count this time in.
    void press(std::initializer_list<std::string_view> controls) {
        for (const auto control : controls) {
            player.wait(0.3);
            player.press(control);
        }
    }
    void openHero() { env.g_heroDecPanle->openWnd(fakes.host("heroDecPanle"), kSampleHero); }

    // The order of these three members matters: env is reached through app, and fakes is built on
    // env. Members are initialised as declared, so moving one up would read a reference that is
    // not bound yet.
    App& app = rig.loadLayer();
    Context& env = *app.leftovers;
    Fakes fakes{env};
};

TEST_F(Leftovers, HeroPointsAreSentAsTotalsAndOnlyAsFarAsTheyAreFree) {
    openHero();
    // The first tfQdBtn comes before any change and leaves no call. The second press on item8
    // finds no point left, so its place in the list below ends at 1, not 2.
    press({"tab3", "tfQdBtn", "item1.BtnDDD", "item1.bthAdd", "item8.bthAdd", "item8.bthAdd", "tfQdBtn"});
    EXPECT_TRUE(player.sawToast("已无空闲属性点"));
    // The list holds a total for each place, including places that were not touched, not the
    // differences made by the presses.
    EXPECT_THAT(fakes.calls, ElementsAre("hero 5 90000001 [5,2,2,0,0,0,0,1]"));
}

TEST_F(Leftovers, HeroSkillsAreTakenOffAndEquipped) {
    openHero();
    // The same skillDec.btn takes off or equips, depending on what was selected just before it:
    // the slot gives the first call, the row of skillList the second.
    press({"useSkill2", "skillDec.btn"});
    player.pressRow("skillList", Int{95000112});
    press({"skillDec.btn"});
    EXPECT_THAT(fakes.calls, ElementsAre("hero 1 90000001 - 2 -", "hero 2 90000001 - 3 95000112"));
}

TEST_F(Leftovers, RunesCostHammersToRemoveAndOneOfAKindFits) {
    openHero();
    press({"tab4", "mwItem1", "mwItem2", "mwItem3"});
    EXPECT_TRUE(player.sawToast("拆卸该铭文需要消耗3个锤子"));
    // takeCalls also empties the record, which is why the last expectation of this test lists only
    // the call made after this point.
    EXPECT_THAT(fakes.takeCalls(), ElementsAre("hero 8 90000001 - 2 -"));

    player.pressRowAt("fuwenList", 0, "item");
    press({"showFwItemBtn"});
    EXPECT_TRUE(player.sawToast("已镶嵌有同类符文"));
    // The only change between the two presses of showFwItemBtn. Without the benefit a second rune
    // of the kind is refused and nothing is sent; with it the same rune goes into slot 3, the slot
    // pressed last.
    fakes.runeBenefit = true;
    press({"showFwItemBtn"});
    EXPECT_THAT(fakes.calls, ElementsAre("hero 7 90000001 81000102 3 -"));
}

TEST_F(Leftovers, DevourTakesWhatPassesTheFilterIntoTheChosenSlot) {
    env.g_skillLevUpPanle->openWnd(fakes.host("skillLevUpPanle"), 0, 1);
    // What selAll picked does not survive the change of filter by yansBtn2, so the first btnTS
    // sends an empty list. After yansBtn3 the selection is made anew, and iconItem3 moves the
    // target from 1 to 3.
    press(
        {"selAll", "yansBtn2", "btnTS", "yansBtn3", "selAll", "iconItem3", "yansSkillBook", "yansSkillBook2", "btnTS"});
    EXPECT_THAT(fakes.calls, ElementsAre("devour 3 1 1 [] -", "devour 3 1 3 [3,4,8,9] [0,1,0]"));
}

TEST_F(Leftovers, EnhancementNeedsIronAndEndsAtTheLimit) {
    // The expected value is (10 + 3 * 4) * 1.5 = 33, which a double holds exactly, so a plain
    // comparison is enough.
    EXPECT_EQ(env.g_equConTrol->mathEquSkillValue(151, 0, 10, 4, 8), (10 + (5 - 2) * 4) * 1.5);
    env.g_equConTrol->equQHContorlRe(8, Enhancement::untried);
    EXPECT_FALSE(env.g_equQHItem->shown());

    env.g_equQHItem->openWnd(1);
    press({"btn"});
    // The level changes in the record while the panel stays open. The next press must go by the
    // new level: it ends in the toast for missing iron and adds no second call.
    fakes.pieces[1].qhLev = 8;
    press({"btn"});
    EXPECT_TRUE(player.sawToast("精铁不足"));
    EXPECT_THAT(fakes.calls, ElementsAre("goods 12 1 []"));
    // Level 12 is the limit. The panel still opens and shows the level, but offers no button.
    fakes.pieces[1].qhLev = 12;
    env.g_equQHItem->openWnd(1);
    EXPECT_FALSE(player.sees("btn"));
    EXPECT_EQ(player.text("euqPanle2.qhLev"), "+12");
}

TEST_F(Leftovers, OnlyAnActivatedHeroWithCoinsLevelsUp) {
    const heroConTrol heroes(env);
    EXPECT_EQ(heroes.mathheroLevUpCoin(kSampleHero), 585);
    EXPECT_FALSE(heroes.heroLevUp(kSampleHero));
    // Exactly the price computed above, so this also fixes the boundary: having just enough coins
    // is enough.
    app.player->resources[g_resCfgId::coin] = 585;
    EXPECT_FALSE(heroes.heroLevUp(90000015));
    // With true the call only tells whether the level-up is possible. It returns true but sends
    // nothing, as the single recorded call shows.
    EXPECT_TRUE(heroes.heroLevUp(kSampleHero, true));
    EXPECT_TRUE(heroes.heroLevUp(kSampleHero));
    EXPECT_THAT(fakes.calls, ElementsAre("hero 1 90000001 - - -"));
}

TEST_F(Leftovers, RequisitionsListWhatMeetsThem) {
    // Each row gives a requisition, the pieces that meet it in the ordinary grade and those that
    // meet it perfectly. The perfect ones are always among the ordinary ones, and 2002 with 5000
    // shows that there may be none.
    const std::tuple<Requisition, Ids, Ids> cases[] = {
        {{2001}, {2}, {2}},
        {{2002, 5000}, {2, 7, 8}, {}},
        {{2004, 5003}, {1, 2}, {1}},
        {{2005}, {3}, {3}},
        {{2015}, {1}, {1}},
        {{2019}, {1}, {1}},
        {{2024, 5005}, {1, 5, 6, 7}, {1}},
    };
    for (const auto& [requisition, ordinary, perfect] : cases) {
        Candidates candidates(env, requisition);
        EXPECT_EQ(candidates.mathEquPt(), ordinary) << requisition.xqID;
        EXPECT_EQ(candidates.mathEquWM(), perfect) << requisition.xqID;
    }
    EXPECT_THAT(Candidates(env, {1001}).mathGoodsPt(true), ElementsAre(12003021, 12003024));
    EXPECT_THAT(Candidates(env, {1101}).mathGoodsPt(false), ElementsAre(81000203, 81000603));
}

TEST_F(Leftovers, NeitherALockedPieceNorOneSeenOnTheOtherTabIsHandedIn) {
    env.g_b_selectbag->openWnd(0);
    player.pressRow("equList", Int{5}, "cell");
    press({"btnQH"});
    env.g_b_selectbag->reloadList();
    player.press(env.g_b_selectbag->child("closeBtn"));

    env.g_b_selectbag->openWnd(0);
    player.pressRow("equList", Int{1}, "cell");
    // closeBtn is the control that hands in a chosen piece, as the next test shows. Here btnWm has
    // switched the tab in between, so piece 1 is no longer chosen and the panel just closes.
    press({"btnWm", "closeBtn"});
    EXPECT_FALSE(env.g_b_selectbag->shown());
    // The record was not emptied on the way, so this covers the locked piece of the first half
    // too.
    EXPECT_THAT(fakes.calls, IsEmpty());
}

TEST_F(Leftovers, HandingInStopsAtTheDailyLimitOfItsGrade) {
    // Index 0 counts the ordinary grade. Only that grade is used up, so the same piece can still
    // go in as a perfect one.
    app.player->counters[dailyCounterKey(g_TaskStatisticsType::Daily_jxPT, 0)] = 20;
    env.g_b_selectbag->openWnd(0, 4);
    player.pressRow("equList", Int{1}, "checkBtn");
    press({"closeBtn", "btnWm"});
    EXPECT_TRUE(player.sawToast("今日普通已完成20次上限"));
    // The row has to be checked again because changing the tab dropped the choice.
    player.pressRow("equList", Int{1}, "checkBtn");
    press({"closeBtn"});
    EXPECT_THAT(fakes.calls, ElementsAre("requisition 3 2 4 1"));
}

TEST_F(Leftovers, AResultPlaysItsDialoguesInTurn) {
    fakes.dialogueByStage = {{2, 100102}, {4, 1}};
    b_endPanle result(env);
    // A panel made by the test itself must adopt its host before openWnd, which works on the
    // controls of that host.
    result.adopt(fakes.host("b_endPanle"));
    result.openWnd(b_endPanle::kWon, Gains(12, {g_resCfgId::coin, 5}), 1);
    press({"touchBg", "starBtn2", "touchBg"});
    // The dialogue 100102 goes on to 100103 before the result counts as finished. The order of the
    // entries is part of the check.
    EXPECT_THAT(fakes.calls, ElementsAre("quest 3 100102", "quest 3 100103", "finished 1"));
    player.wait(1);
    EXPECT_TRUE(player.sees("item10"));
}

TEST_F(Leftovers, TheQuestCardFollowsItsStoryAndAcceptsOrClaims) {
    env.g_b_mainRW->openWnd({.skipID = 1});
    EXPECT_FALSE(player.sees("touchBg"));
    env.g_b_mainRW->openWnd();
    press({"touchBg", "btn"});
    // The same button now claims instead of accepting, because the card is opened with a quest
    // that is done.
    env.g_b_mainRW->openWnd({.shownStatus = QuestStatus::done});
    press({"btn"});
    EXPECT_THAT(fakes.calls, ElementsAre("quest 2 1", "quest 10 1"));
}

TEST_F(Leftovers, ElvesLevelUpOneByOneAndMergeOnlyByTheButton) {
    env.g_b_expAnima->openWnd({{320}}, {{110}}, GoodsId::beastFruit, 1);
    for (const auto* level : {"+2", "+3", "+4"})
        player.waitUntil([&] { return player.text("batJLItem1.lev") == level; }, 0.7);
    EXPECT_TRUE(player.sees("clickBat2"));
    // Has to come before the next panel opens, since that one has a control named n28 too.
    press({"n28"});

    env.g_tujianHCAnima->openWnd({1, 1}, {7});
    // A tap beside the button must not merge: the elf 7 would then appear in the record.
    player.tap({10, 10});
    env.g_tujianHCAnima->openWnd({1, 1}, {8, 9});
    press({"n28"});
    EXPECT_THAT(fakes.calls, ElementsAre("elves 3 [8,9]"));
}

TEST_F(Leftovers, BattleSwitchesAreStoredBothWays) {
    env.g_b_SetPanle->openWnd();
    press({"btn12", "btn13", "btn000", "btn111", "btn111"});
    EXPECT_TRUE(player.sawToast("通关第3个副本后开启"));
    // The first press of btn000 was refused with the toast. Once this value is 4, the same press
    // is accepted and stored.
    app.player->values[otherDBMsgID::batMaxMapID] = 4;
    press({"btn000"});
    // The fallback of 1 tells a stored 0 from a missing entry: if the press had stored nothing,
    // this would read 1.
    EXPECT_EQ(rig.store().getInteger("btn000", 1), 0);
    EXPECT_EQ(rig.store().getInteger("btn111", 1), 0);
    EXPECT_THAT(fakes.calls, ElementsAre("tactic 1 3"));
}

TEST_F(Leftovers, AnIdentityNumberIsCheckedAndNotKept) {
    // The codes show the order of the checks. Six Chinese characters are 18 bytes in UTF-8, so
    // they pass the length check (1) and fail as characters (5), like the small x. After the
    // region (2) comes the date (3): 1900 was no leap year, 2000 was, so that row gets as far as
    // the check character (4).
    const std::pair<std::string_view, Int> cases[] = {
        {"11010519491231002X", 0}, {"11010519491231002x", 5}, {"1101051949123100", 1},   {"一二三四五六", 5},
        {"66010519491231002X", 2}, {"11010519000229002X", 3}, {"11010520000229002X", 4}, {"110105194912310021", 4},
    };
    for (const auto& [number, code] : cases) EXPECT_EQ(static_cast<Int>(checkIdNumber(number)), code) << number;

    env.g_verifyIDCard->setPanle(fakes.host("RealName"));
    player.type("textName", "张三");
    player.type("textSFZ", cases[0].first);
    press({"Button"});
    EXPECT_EQ(rig.store().getInteger("verifyIDCard"), 1);
    // Only the mark that the check was passed stays in the store. Asking for the key itself also
    // catches an entry with an empty value.
    EXPECT_FALSE(rig.store().contains("verifyIDCardKey"));
}

TEST_F(Leftovers, ADispatchNeedsTwoRestedHeroes) {
    env.g_ComponentShaoDang->openWnd(1);
    // Row 0 is pressed twice, which selects and releases it, and one of the other two heroes is
    // too tired. That leaves a single hero, one short of the two needed.
    for (const Int row : {0, 1, 0, 3}) player.pressRowAt("heroList", row, "heroHead");
    press({"btnGotoD"});
    EXPECT_TRUE(player.sawToast("剧毒蝎后体力不足"));
    EXPECT_TRUE(player.sawToast("需要派出2个英雄"));
    player.pressRowAt("heroList", 2, "heroHead");
    press({"btnGotoD"});
    EXPECT_THAT(fakes.calls, ElementsAre("dispatch 2 1 [90000003,90000002]"));
}

TEST_F(Leftovers, AnOverdueExplorationShowsNoTimeLeftAndIsReportedOnce) {
    // Set before openWnd, so the panel meets an exploration that ended long ago. The time left
    // must stop at zero instead of going negative.
    fakes.treasures[1].nStarTime = app.serverClock->g_getCursvTime() - 100000;
    env.g_ComponentShaoDang->openWnd(1);
    player.wait(3);
    // Starts the display again after the end has been reported. A second report would show up as a
    // second entry in the record.
    env.g_ComponentShaoDang->startRe();
    EXPECT_EQ(player.text("tsTime"), "0秒");
    EXPECT_THAT(fakes.calls, ElementsAre("dispatch 7 1 []"));
}

TEST_F(Leftovers, ThreeSweepsADayAreFree) {
    battleDropWinItem victory(env);
    victory.adopt(fakes.host("battleDropWinItem"));
    victory.openWnd(100001, true);
    // Four presses, three sweeps: the last one gives only the toast. The result itself is recorded
    // once, ahead of the sweeps.
    press({"Button_next", "Button_next", "Button_next", "Button_next"});
    EXPECT_TRUE(player.sawToast("每天只有3次免费扫荡"));
    EXPECT_THAT(fakes.calls,
                ElementsAre("result 11 100001 [90000001,0,90000002]", "sweep 100001", "sweep 100001", "sweep 100001"));
}

TEST_F(Leftovers, ClosingTheDungeonRewardClaimsItOnce) {
    z_omponent2 reward(env);
    int closings = 0;
    reward.adopt(fakes.host("z_omponent2"), [&] { ++closings; });
    reward.close();
    // The reward is already claimed by close(), so this must neither repeat a call nor run the
    // closing callback again.
    reward.getReward();
    EXPECT_THAT(fakes.calls, ElementsAre("map 4 -", "map 1 1"));
    EXPECT_EQ(closings, 1);
}

using LeftoverJourney = test::Journey;

TEST_F(LeftoverJourney, OnlyAGameMasterGetsTheStatistics) {
    for (const auto& [account, players] :
         {std::pair(test::Account::NewPlayer, 0), std::pair(test::Account::Veteran, 2)}) {
        player.logIn(account);
        app().leftovers->g_GMcPanle2->openWnd();
        // Gives the server's answer time to arrive. Without the wait the count of 0 would prove
        // nothing for the new player.
        player.wait(1);
        EXPECT_EQ(app().leftovers->g_GMcPanle2->child<ui::List>("dlList").count(), players);
    }
}

TEST_F(LeftoverJourney, APurchaseAppearsAmongTheRecharges) {
    player.logIn(test::Account::Veteran);
    server->act(player.userId(), [](devserver::Call& call) { call.grant(GoodsId::voucher, 1000); });
    app().g_svSendMsgControl->request_msgString(ValueRequest::buyOffer, {}, kNewcomerOffer);
    app().leftovers->g_GMcPanle2->openWnd();
    player.wait(1);
    EXPECT_EQ(app().leftovers->g_GMcPanle2->child<ui::List>("czList").count(), 1);
}

TEST_F(LeftoverJourney, TheDetailOfAMissingPieceIsNotShown) {
    player.logIn(test::Account::Veteran);
    app().g_WndMgr->openWnd(wnd::kBag);
    // No piece has the key -1. The panel is still returned and can be asked, it just stays
    // invisible.
    EXPECT_FALSE(app().g_panleMgr->showWndPanle("equDecItem", -1)->visible());
    EXPECT_TRUE(app().g_panleMgr->showWndPanle("equDecItem", app().player->equipment.begin()->first)->visible());
}

TEST_F(LeftoverJourney, TheDialogsReachTheServerAndTheWaitEnds) {
    player.logIn(test::Account::Veteran);
    int answers = 0;
    app().leftovers->g_setNameItem->openWnd([&] { ++answers; });
    player.type("textFile", "新名字");
    player.press(app().leftovers->g_setNameItem->child("Button"));
    player.wait(1);
    EXPECT_EQ(answers, 1);

    app().g_WndMgr->showWnd<connectItem>();
    // Together with the next wait this brackets the life of the waiting window: still there after
    // 4.5, gone after 5.5.
    player.wait(4.5);
    EXPECT_TRUE(app().g_WndMgr->getWnd<connectItem>());
    player.wait(1);
    EXPECT_FALSE(app().g_WndMgr->getWnd<connectItem>());
}

/// Fails the statement "bad", and has no room in its pool.
struct FullPool : MySqlDriver {
    // Counts closings in the driver, by reference, because the link itself may be gone when the
    // test looks. The driver therefore has to outlive its links.
    struct Link : Connection {
        explicit Link(int& count) : closed(count) {}
        QueryResult query(const std::string& statement) override {
            return statement == "bad" ? QueryResult{.error = "syntax"} : QueryResult{"1 row"};
        }
        // A returned text is the reason for a refusal, so no link ever gets back into the pool.
        std::optional<std::string> set_keepalive(Int, Int) override { return "full"; }
        void close() override { ++closed; }
        int& closed;
    };
    std::unique_ptr<Connection> connect(const DatabaseSettings&) override { return std::make_unique<Link>(closed); }
    int closed = 0;
};

TEST(MySqlInstance, NeitherLeaksAConnectionNorDisownsAStatementThatRan) {
    FullPool driver;
    std::string log;
    const MySqlInstance database(driver, {"localhost", "hunter2", "game"},
                                 [&](const std::string& line) { log += line; });
    EXPECT_EQ(database.query("bad").error, "syntax");
    // After a failed statement the wrapper has to close the connection itself; otherwise it would
    // stay open.
    EXPECT_EQ(driver.closed, 1);
    // The statement ran before the pool refused the connection, so the caller still gets its
    // result and the refusal only goes to the log.
    EXPECT_EQ(database.query("good").result, "1 row");
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("bad set_keepalive: full"),
                                    testing::Not(testing::HasSubstr("hunter2"))));
}

}  // namespace

}  // namespace lair::leftover
