// Area: dungeon
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/views/dungeon/B_FbBat.h"
#include "app/views/dungeon/batWndContorl.h"
#include "devserver/Feature.h"
#include "platform/render/Offscreen.h"
#include "platform/scene/Stage.h"
#include "proto/request_geBatMsg.h"
#include "support/DungeonSetups.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The constructor stores 0 for the auto challenge before any login, so a leader fight starts when
// a test asks for it. The test of that setting writes 1 over it.
struct DungeonJourney : Journey {
    DungeonJourney() { rig.store().setInteger(kAutoBossbat.key, 0); }

    // The guide value is changed in the server's record while the client is already running, so
    // the second login is what brings it into the client.
    void logInAsNewcomer() {
        player.logIn(Account::NewPlayer);
        server->act(player.userId(), [](devserver::Call& call) { call.player.values[otherDBMsgID::GuideID] = 1; });
        player.logInAgain();
    }

    // EXPECT_EQ on these doubles is dependable as long as the amounts are whole numbers below
    // 2^53.
    double treasury() { return app().treasury->coins().toDouble(); }
    double coins() { return app().player->resource(g_resCfgId::coin).toDouble(); }
    // The field must be open, because the window pointer is used without a check.
    ui::Widget& onField(std::string_view path) { return app().g_WndMgr->getWnd<B_FbBat>()->child(path); }

    // Counts everything sent so far, so a test that expects 1 also proves that nothing of that
    // type went out earlier.
    Int requestsOf(Int type) {
        return std::ranges::count(rig.sockets().sent<proto::request_geBatMsg>(), type, &proto::request_geBatMsg::nType);
    }

    /// The living raiders as the field shows them, and as the records have them.
    std::multiset<int> drawnRaiders() {
        // Two raiders may stand at the same height. A plain set would merge them and hide a
        // missing widget.
        std::multiset<int> places;
        for (const auto& node : onField("enemyPanle").children()) {
            if (node->name() != "batWanJiaItem" || !node->visible()) continue;
            // Page 3 of c1 is the grave, which stays visible after the raider has died and must
            // not count as a living one.
            if (dynamic_cast<ui::Widget&>(*node).page("c1") != 3) places.insert(static_cast<int>(node->position().y));
        }
        return places;
    }
    std::multiset<int> livingRaiders() {
        std::multiset<int> places;
        for (const auto& [id, enemy] : app().g_batTbMsg->getFbEnemyMsg()) {
            // The height is cut to a whole number just as in drawnRaiders, so 412.7 in the record
            // and on the widget both become 412.
            if (batUnitIndex::isRaider(id) && enemy.alive()) places.insert(static_cast<int>(enemy.y));
        }
        return places;
    }
};

TEST_F(DungeonJourney, KillsFillTheTreasuryAndRevealTheLeaderWhoseFallAdvancesTheFloor) {
    logInAsNewcomer();
    EXPECT_EQ(player.text("textFbName"), "黑石塔[1]层");
    EXPECT_FALSE(player.sees("batBoss"));

    // A single kill is enough on floor 1: when the button appears, the counter below reads one
    // player and 100%.
    player.waitUntil([&] { return player.sees("batBoss"); });
    EXPECT_GT(treasury(), 0);
    EXPECT_EQ(player.text("textBaoKu"), "宝库：" + app().treasury->coins().text());
    EXPECT_EQ(player.text("textKillCount"), "击杀：1个玩家/100%");

    player.press("batBoss");
    EXPECT_TRUE(player.sees("BigBossItem500"));
    EXPECT_THAT(player.text("textSkillFb"), StartsWith("来袭团长技能:"));
    // The floor label moves from 1 to 2 once the leader has fallen, and his widget has to be gone
    // by then.
    player.waitUntil([&] { return player.text("textFbName") == "黑石塔[2]层"; }, 60);
    EXPECT_TRUE(player.sawToast("团灭副本玩家,进入下一层"));
    EXPECT_FALSE(player.sees("BigBossItem500"));
}

TEST_F(DungeonJourney, TheAutoChallengeShowsAsOnOnceTheFirstFloorIsLeft) {
    // Written before the login, over the constructor's 0. The box still shows as off on floor 1
    // and turns on after the move to floor 2.
    rig.store().setInteger(kAutoBossbat.key, 1);
    logInAsNewcomer();
    EXPECT_FALSE(onField("checkBtn1").selected());
    fightOn(rig, server, 1, 2);
    EXPECT_TRUE(onField("checkBtn1").selected());
}

TEST_F(DungeonJourney, ANumberCoversNoOtherAndOnlyACritTakesOnesPlace) {
    logInAsNewcomer();
    // With the battle paused and its last numbers faded, the hits made below are the only ones on
    // the field.
    app().g_batContorl->pause();
    player.wait(2);
    const auto hit = [&](Int damage, FloatingNumber kind) {
        app().g_batWndContorl->createHurtPiaozi(batUnitIndex::role, damage, kind);
    };
    // The second plain number comes while the first still holds the unit's place, so 222 is
    // dropped instead of drawn over 111.
    hit(111, FloatingNumber::damage);
    hit(222, FloatingNumber::damage);
    EXPECT_TRUE(player.seesText("-111"));
    EXPECT_FALSE(player.seesText("-222"));

    // A crit does not wait for the place: it removes 111 at once.
    hit(333, FloatingNumber::crit);
    EXPECT_FALSE(player.seesText("-111"));
    // After 0.65 the crit is still visible but no longer holds the place, so 444 appears beside
    // it.
    player.wait(0.65);
    hit(444, FloatingNumber::damage);
    EXPECT_TRUE(player.seesText("-333"));
    EXPECT_TRUE(player.seesText("-444"));
}

TEST_F(DungeonJourney, AClaimPaysAndASecondOneIsToldToWait) {
    logInAsNewcomer();
    player.wait(10);
    // The pause keeps the treasury from growing between reading the sum and claiming it. With 500
    // coins and 30 in the treasury, exactly 530 must come out.
    app().g_batContorl->pause();
    player.wait(1);
    const double expected = coins() + treasury();
    ASSERT_GT(treasury(), 0);

    player.press("btnGet");
    player.wait(1);
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(player.text("textBaoKu"), "宝库：0");

    // This press comes 1 second after the first claim and is told to wait 2 more. The client
    // refuses it by itself, so the request count stays at 1.
    player.press("btnGet");
    EXPECT_TRUE(player.sawToast("领取太频繁了，2"));
    EXPECT_EQ(requestsOf(BattleRequest::claimTreasury), 1);
}

TEST_F(DungeonJourney, ALossPlaysItsSequenceAndRestarts) {
    logInAsNewcomer();
    // Floor 40 is far beyond a newcomer, which makes the defeat certain enough to wait for.
    fightOn(rig, server, 1, 40);
    player.waitUntil([&] { return player.sawToast("你被玩家击杀..."); }, 60);
    player.wait(0.5);
    EXPECT_TRUE(player.sees("ComponentDropCoin"));

    player.waitUntil([&] { return player.sawToast("你被夺走了"); }, 2);
    // The whole sequence reports the defeat once. After it the role has full health, its icon is
    // no longer grey, and the new raiders match their records.
    EXPECT_EQ(requestsOf(BattleRequest::lost), 1);
    EXPECT_THAT(player.text("textHp"), HasSubstr("(100%)"));
    EXPECT_FALSE(onField("roleItem.bossIcon").greyed());
    EXPECT_EQ(drawnRaiders(), livingRaiders());
}

TEST_F(DungeonJourney, ACoveredFieldEarnsWithoutDrawingAndCatchesUpAfterwards) {
    player.logIn(Account::Veteran);
    // A window shown over the field leaves it on screen, so any change to it would cost a frame.
    app().g_WndMgr->showWnd(wnd::kDungeonChoice);
    player.press("fubenBtn2.Btn");
    player.wait(5);
    player.forgetToasts();  // The reminder of unread mail is still fading.
    // Drawing the stage once clears its redraw mark. A later change to any widget would set it
    // again.
    render::Offscreen screen(rig.resources(), 0.1F);
    screen.draw(rig.stage());
    const double before = treasury();

    player.wait(15);
    EXPECT_FALSE(rig.stage().needsRedraw());
    // Together with the 15 above this makes a minute under cover, in which the records go on
    // earning and the treasury is synchronised at least twice.
    player.wait(45);
    EXPECT_GT(treasury(), before);
    EXPECT_GE(requestsOf(BattleRequest::syncTreasury), 2);

    // No wait follows the closing, so the label and the raiders have to be caught up at the moment
    // the field is uncovered.
    player.press("closeBtn");
    EXPECT_EQ(player.text("textBaoKu"), "宝库：" + app().treasury->coins().text());
    EXPECT_EQ(drawnRaiders(), livingRaiders());
}

TEST_F(DungeonJourney, AMinimisedWindowCoversTheFieldUntilItIsRestored) {
    // Minimised before the login, so that the field is created while covered and has to learn of
    // the first restore too.
    rig.stage().setMinimised(true);
    player.logIn(Account::Veteran);
    EXPECT_FALSE(app().battleView->isOnTop()) << "made while minimised";
    rig.stage().setMinimised(false);
    player.wait(5);
    EXPECT_TRUE(app().battleView->isOnTop());
    rig.stage().setMinimised(true);
    player.wait(20);
    EXPECT_FALSE(app().battleView->isOnTop());

    rig.stage().setMinimised(false);
    player.wait(0.1);
    EXPECT_TRUE(app().battleView->isOnTop());
    EXPECT_EQ(drawnRaiders(), livingRaiders());
}

TEST_F(DungeonJourney, OpeningTheFieldAgainBuildsThePetsUnitsAnew) {
    player.logIn(Account::Veteran);
    batUnitInfo* pet = app().g_batTbMsg->getFbPetMsg(1);
    ASSERT_NE(pet, nullptr);
    // The same pointer is read again after the window opens, so the unit has to be refilled in
    // place and not allocated anew.
    pet->hp = 1;
    app().g_WndMgr->openWnd<B_FbBat>();
    EXPECT_EQ(pet->hp, pet->maxHp);
    // Without this a maximum of 1 would satisfy the check above even if nothing had been rebuilt.
    EXPECT_NE(pet->maxHp, BigNum(1));
}

TEST_F(DungeonJourney, NoGraveHidesTheRaiderThatTakesItsWidget) {
    logInAsNewcomer();
    bool graveSpoke = false;
    // 1200 steps of 0.05 make one minute. Comparing after each step catches a raider that is
    // hidden for a moment only.
    for (int step = 0; step < 1200; ++step) {
        player.wait(0.05);
        ASSERT_EQ(drawnRaiders(), livingRaiders()) << "at step " << step;
        for (const auto& node : onField("enemyPanle").children()) {
            graveSpoke |=
                node->visible() && node->name() == "batWanJiaItem" && dynamic_cast<ui::Widget&>(*node).page("c1") == 3;
        }
    }
    // If no grave had appeared during the minute, the comparisons would have proved nothing about
    // reused widgets.
    EXPECT_TRUE(graveSpoke);
}

TEST_F(DungeonJourney, EitherListChangesTheDungeon) {
    player.logIn(Account::Veteran);
    player.press("closeBtnD");
    player.press("btnGo");
    EXPECT_EQ(requestsOf(BattleRequest::enterDungeon), 0) << "the current dungeon needs no request";

    player.press("closeBtnD");
    player.press("fubenBtn2.Btn");
    player.press("btnGo");
    player.wait(0.2);
    EXPECT_THAT(player.text("textFbName"), StartsWith("迷雾森林["));
    EXPECT_TRUE(player.sawToast("进入副本迷雾森林"));
    EXPECT_TRUE(player.sawToast("进入迷雾森林"));

    player.press("btnFuben");
    // Row 3 is still locked and gives a toast, while row 1 leads back to the first dungeon and
    // closes the list.
    player.pressRow("fbList", Int{3}, "btnMain3");
    EXPECT_TRUE(player.sawToast("副本未开启"));
    player.pressRow("fbList", Int{1}, "btnMain3");
    player.wait(0.2);
    EXPECT_THAT(player.text("textFbName"), StartsWith("黑石塔["));
    EXPECT_FALSE(player.sees("btnBg"));
}

TEST_F(DungeonJourney, ALockedDungeonCannotBeEntered) {
    logInAsNewcomer();
    player.press("closeBtnD");
    player.press("fubenBtn2.Btn");
    EXPECT_EQ(player.text("fubenBtn2.statusText"), "转生2开启");
    EXPECT_FALSE(player.sees("textLev"));
    // The refusal happens in the client: the button can be pressed, but no request leaves it.
    player.press("btnGo");
    EXPECT_EQ(requestsOf(BattleRequest::enterDungeon), 0);
}

TEST_F(DungeonJourney, TheTreasuryGrowsForCoins) {
    logInAsNewcomer();
    player.press("btnLevUp");
    player.press("Component1Baoku.btn");
    EXPECT_TRUE(player.sawToast("金币不足"));

    server->act(player.userId(), [](devserver::Call& call) { call.grant(g_resCfgId::coin, 1000); });
    // The grant is made on the server, and one frame lets it reach the client before the next
    // press.
    player.frame();
    player.press("Component1Baoku.btn");
    player.wait(0.1);
    EXPECT_EQ(player.text("textLev"), "lv.2");
    EXPECT_EQ(player.text("textMaxNUm.title"), "400k");

    // A tap outside the panel closes it and frees the claim button beneath.
    player.tap({355, 1100});
    EXPECT_FALSE(player.sees("Component1Baoku"));
    EXPECT_TRUE(player.canPress("btnGet"));
}

TEST_F(DungeonJourney, TheDetailedDisplayBringsBackWordsAndClips) {
    player.logIn(Account::Veteran);
    // Tries to float a status word over the role and tells whether it was drawn. With the stored
    // value at 1 the word is left out.
    const auto seesWord = [&] {
        app().g_batWndContorl->createStausPiaozi(batUnitIndex::role, "抵抗", {});
        return player.seesText("抵抗");
    };
    EXPECT_FALSE(seesWord());
    EXPECT_EQ(kBatEffct.in(rig.store()), 1);

    player.press("btnzli");
    EXPECT_TRUE(seesWord());
    EXPECT_EQ(kBatEffct.in(rig.store()), 0);
    EXPECT_TRUE(player.sees("titleD"));
}

TEST_F(DungeonJourney, ANewLoginBringsTheOfflineGainsTheSameLeaderAndOneLoop) {
    // The title and the skill line together identify the leader, so two meetings can be compared
    // as one string.
    const auto meetLeader = [&] {
        app().g_batContorl->startBossbat();
        return player.text("BigBossItem500.title") + player.text("textSkillFb");
    };
    logInAsNewcomer();
    const std::string leader = meetLeader();
    // The client is stopped first, so the 600 that pass now count as time offline.
    rig.stop();
    rig.step(600);
    player.logInAgain();
    player.wait(0.5);
    ASSERT_TRUE(player.seesText("离线期间防御玩家来袭，宝库获得金币"));
    // Read while the notice is still open, because the gain is credited when it is confirmed.
    const double before = treasury();
    player.pressText("确定");
    EXPECT_GT(treasury(), before + 100);
    EXPECT_EQ(meetLeader(), leader);

    // Back to the login within the same process, where an old loop could survive.
    server->kick(player.userId());
    player.enterGame();
    fightOn(rig, server, 1, 40);
    const batUnitInfo& role = app().g_batTbMsg->getFbRoleMsg();
    // One loop adds one interval to the role's count. A loop left over from the earlier login
    // would add its own and make it twice TimeSchedu.
    rig.step(batContorl::TimeSchedu);
    EXPECT_DOUBLE_EQ(role.count, batContorl::TimeSchedu);
}

}  // namespace
}  // namespace lair::test
