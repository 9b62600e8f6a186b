// Area: duel

#include "app/common/WndMgr.h"
#include "app/control/bat/batContorl.h"
#include "app/control/batPk/DuelView.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "app/gData/tbMsg/daoyuMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/duel/B_FbBatPk.h"
#include "devserver/rules/Sea.h"
#include "platform/scene/Stage.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "proto/request_daoyuInfo.h"
#include "proto/request_rankInfo.h"
#include "public/define/RoleAttMsg.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using ::testing::StartsWith;

// On each tab the weakest bots hold slot 1 and the strongest slot 8. Slot 2 is free.
constexpr Int kWeakIsland = 100001;
// The last digits are the slot on the first tab: 100002 is dyItem2, and 100008 is the strongest
// one there.
constexpr Int kFreeIsland = 100002;

// Most tests here open the islands, grab a slot and wait for the duel window. From then on they
// watch the duel or change its units directly. The dungeon battle belongs to the same app and is
// held while a duel is on.
class IslandsJourney : public Journey {
protected:
    void openIslands(Account account = Account::Veteran) {
        // Marks the help as already seen, since it would otherwise lie over the slots on a first
        // visit.
        rig.store().setInteger("daoyuHelp", 1);
        player.logIn(account);
        app().g_WndMgr->touchMainBtn2(Tab::islands);
        player.waitUntil([&] { return player.sees("dyItem1"); });
    }
    void grab(std::string_view slot) {
        player.press(slot);
        player.press("btnQD");
    }
    // The existence of the window stands for the duel itself, so a duel counts as over once its
    // window has closed.
    bool inDuel() { return app().g_WndMgr->getWnd(wnd::kDuel) != nullptr; }
    void awaitDuel() {
        player.waitUntil([&] { return inDuel(); });
    }
    void watchToTheEnd() {
        // Goes forward a second at a time and gives up after 1200, so a duel that cannot finish
        // fails the test instead of hanging it.
        for (int seconds = 0; inDuel() && seconds < 1200; ++seconds) player.wait(1, 0.25);
        // A fatal assertion leaves this helper only. A caller that must stop as well has to wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(inDuel()) << "Still fighting in turn " << app().g_batContorlPK->turn();
    }
    // The duel must be open and the id must belong to it, because the pointer is used unchecked.
    batUnitInfo& unit(Int id) { return *app().g_batTbMsgPK->getBatInfo(id); }
    Int ownIsland() { return app().player->value(otherDBMsgID::daoyukey); }
    Int resultsSent() {
        return std::ranges::count(rig.sockets().sent<proto::request_daoyuInfo>(), IslandRequest::duelResult,
                                  &proto::request_daoyuInfo::nType);
    }
};

TEST_F(IslandsJourney, BeatsAWeakOccupantAndCollects) {
    openIslands();
    grab("dyItem1");
    awaitDuel();
    // The dungeon battle stands still for as long as the duel has the screen.
    EXPECT_EQ(app().g_batContorl->status(), gameStatus::stop);
    EXPECT_TRUE(player.sees("textReeturn"));
    player.waitUntil([&] { return player.sawToast("你获得了胜利"); }, 120);
    EXPECT_FALSE(player.sees("textReeturn")) << "the result takes the round counter's place";
    watchToTheEnd();
    EXPECT_TRUE(player.sawToast("成功抢夺,成为岛主"));
    EXPECT_EQ(ownIsland(), kWeakIsland);
    EXPECT_EQ(player.text("txextBagNum"), "抢夺：1/10");
    EXPECT_THAT(player.text("myDaoTime"), StartsWith("占领中："));
    EXPECT_TRUE(player.canPress("btn3"));

    // An hour on this island gives 1440 of the material, which is 0.4 a second. The short wait
    // after it lets the label refresh.
    rig.clock().advance(3600);
    player.wait(1.1);
    EXPECT_EQ(player.text("n182"), "材料1440|红色碎片4|宠物2");
    player.press("btnQD");
    player.wait(0.3);
    EXPECT_EQ(player.text("n182"), "材料0|红色碎片0|宠物0");
}

TEST_F(IslandsJourney, LosesToAStrongOccupant) {
    openIslands(Account::NewPlayer);
    // Sent directly, without the buttons, at the strongest occupant of the tab, whom a new player
    // cannot beat.
    app().g_svSendMsgControl->request_daoyuInfo(IslandRequest::grab, 100008);
    awaitDuel();
    watchToTheEnd();
    EXPECT_TRUE(player.sawToast("战斗失败"));
    EXPECT_EQ(ownIsland(), 0);
    // A defeat is reported to the server just like a victory, and once.
    EXPECT_EQ(resultsSent(), 1);
}

TEST_F(IslandsJourney, QuittingSendsNothingAndTheNextDuelStartsAfresh) {
    openIslands();
    grab("dyItem8");
    awaitDuel();
    // Copied before any blow lands, to compare with the health in the second duel.
    const BigNum fullHealth = unit(duel::kOwnRole).hp;
    player.wait(2);
    // Plants a cool-down that the next duel would still show if the units were carried over.
    unit(duel::kOwnRole).coolTimeSkill[RoleSkillId::flurry] = 1;
    player.press("closeBtnD");
    player.pressText("确定");
    EXPECT_FALSE(inDuel());
    EXPECT_EQ(app().g_batContorl->status(), gameStatus::batIng);
    // Gives a step that was still pending time to run. If quitting left one alive, a result could
    // be sent here.
    player.wait(3);
    EXPECT_EQ(resultsSent(), 0);
    EXPECT_EQ(player.text("txextBagNum"), "抢夺：1/10") << "The grab is spent";

    grab("dyItem8");
    awaitDuel();
    EXPECT_EQ(player.text("textReeturn"), "战斗回合：1");
    EXPECT_EQ(unit(duel::kOwnRole).hp, fullHealth);
    for (const auto& [id, each] : app().g_batTbMsgPK->getBatRoleMsg()) {
        EXPECT_TRUE(each.alive() && each.count == 0 && each.bufMsg.empty() && each.coolTimeSkill.empty()) << id;
    }

    // Opening the bag takes the duel's place without the quit button, and the dungeon battle has
    // to resume on this way out too.
    app().g_WndMgr->openWnd(wnd::kBag);
    EXPECT_EQ(app().g_batContorl->status(), gameStatus::batIng) << "A duel that is replaced also lets go";
}

TEST_F(IslandsJourney, AStunCostsOneActionAndAFellowPetRevives) {
    openIslands();
    grab("dyItem8");
    awaitDuel();
    // So much health keeps ordinary blows from killing anyone before the test does.
    for (auto& [id, each] : app().g_batTbMsgPK->getBatRoleMsg()) each.hp = each.maxHp = 1e13;
    batUnitInfo& first = unit(duel::petOf(duel::Side::own, 1));
    batUnitInfo& healer = unit(duel::petOf(duel::Side::own, 2));
    // The highest speed puts this pet first in the turn, so the stun is used up within the short
    // wait below.
    first.speed = 1e9;
    app().g_batRoleSkillContorlPK->toBojBuf(first.index, EffectId::stun, 0, 1, duel::kOpponentRole);
    EXPECT_EQ(player.get("petItem11").child<ui::List>("bufList").count(), 1);
    player.wait(0.25);
    EXPECT_EQ(player.get("petItem11").page("c2"), 1) << "It has had its action, without a dash";
    EXPECT_FALSE(first.stunned());

    healer.pet.skillMsg = {petSkillId(PetSkillKind::revive, 1)};
    // The revival depends on chance, so the pet is killed again until the toast appears, up to 200
    // times.
    for (int deaths = 0; deaths < 200 && !player.sawToast("复活"); ++deaths) {
        // Set again before each death, so that a cool-down from an earlier pass cannot hold the
        // revival back.
        healer.coolTimeSkill[PetSkillKind::revive] = -3;
        // Twice the full health of 1e13, so one blow kills whatever the pet has left.
        app().g_batContorlPK->hurtContorl(first.index, 2e13);
    }
    EXPECT_TRUE(first.alive());
    EXPECT_EQ(player.get("petItem11").page("c1"), 0);
}

TEST_F(IslandsJourney, AFollowUpAndADashOnTheSamePetBothLand) {
    openIslands();
    grab("dyItem8");
    awaitDuel();
    DuelView& view = app().g_batContorlPK->view();
    const Int pet = duel::petOf(duel::Side::own, 1);
    std::string heard;
    // Arms an empty step 60 ahead, which keeps the duel's own next turn from mixing with the calls
    // below.
    view.armStep(60, [] {});
    view.armFollowUp(pet, 0.1, [&] { heard += "cast "; });
    view.showActor(
        pet, duel::kOpponentRole, [&] { heard += "hit "; }, [&] { heard += "end"; });
    player.wait(0.15);
    // Armed while the dash is still under way. The first cast is heard at 0.1 and this one at 0.2,
    // both before the dash lands, and neither may cancel the other.
    view.armFollowUp(pet, 0.05, [&] { heard += "cast "; });
    player.wait(1);
    EXPECT_EQ(heard, "cast cast hit end");
}

TEST_F(IslandsJourney, SkillsRedrawTheOpponentsManaAndAPetsBar) {
    openIslands();
    grab("dyItem8");
    awaitDuel();
    const auto shown = [&](std::string_view item, std::string_view bar) {
        return player.get(item).child<ui::ProgressBar>(bar).value();
    };
    batRoleSkillContorlPK& skills = *app().g_batRoleSkillContorlPK;
    batUnitInfo& pet = unit(duel::petOf(duel::Side::own, 1));
    // A round maximum makes the bar easy to follow: 1e12 less 5e11 leaves 50%, and healing 2e11
    // brings it to 70%.
    pet.hp = pet.maxHp = 1e12;
    pet.sb = 0;
    pet.cfgID = 0;  // No race, so that nothing is dodged.
    unit(duel::kOpponentRole).bj = pet.bj = 0;

    skills.skillHurtRole(duel::kOpponentRole, pet.index, 5e11);
    EXPECT_NEAR(shown("petItem11", "hpBar"), 50, 1);
    skills.skillZiliaoRole(pet.index, pet.index, 2e11);
    EXPECT_NEAR(shown("petItem11", "hpBar"), 70, 1);
    // A revival sets the health instead of adding to it, so the bar falls from 70 to 10.
    skills.fuhuoRole(pet.index, 1e11);
    EXPECT_EQ(shown("petItem11", "hpBar"), 10);

    // The opponent casts each of its role skills once. The bar must then be below the full mana
    // without waiting for the next turn.
    for (const Int skill : combat::roleSkillsOn(openSkillMsg::openSkill)) {
        skills.skillFactory(skill, duel::kOpponentRole, {}, true);
    }
    EXPECT_LT(shown("roleItem2", "mpBar"), unit(duel::kOpponentRole).maxMp);
}

TEST_F(IslandsJourney, AMinimisedWindowCoversTheDuelUntilItIsRestored) {
    openIslands();
    grab("dyItem8");
    awaitDuel();
    DuelView& view = app().g_batContorlPK->view();
    const Int pet = duel::petOf(duel::Side::own, 1);
    // Tries a number and a status word on the same pet and tells whether either was drawn.
    const auto blows = [&] {
        view.createHurtPiaozi(pet, 4321, FloatingNumber::damage);
        view.createStausPiaozi(pet, "抵抗", {});
        return player.seesText("-4321") || player.seesText("抵抗");
    };
    rig.stage().setMinimised(true);
    EXPECT_FALSE(blows());
    // The duel goes on in its records during this time, so the bars are out of date when the
    // window comes back.
    player.wait(10);
    rig.stage().setMinimised(false);
    const auto& window = *app().g_WndMgr->getWnd<B_FbBatPk>();
    // Checked straight after the restore, with no wait, so it is the restore itself that must
    // bring the bars up to date.
    for (const auto& [id, each] : app().g_batTbMsgPK->getBatRoleMsg()) {
        // A pet's bar shows from the first blow on it.
        const ui::Widget& item = window.getItem(id);
        if (!duel::isRole(id) && item.page("c3") == 0) continue;
        EXPECT_EQ(item.child<ui::ProgressBar>("hpBar").value(), porBigInt(each.hp, each.maxHp)) << id;
    }
    EXPECT_TRUE(blows());
}

TEST_F(IslandsJourney, TheOpponentHitsOneTargetUnlessThePlayerBringsARebornInsect) {
    constexpr Int kGhost = 90000001;
    constexpr Int kInsect = 90000004;
    struct Case {
        Int role, rebirths;
        bool single;
    };
    openIslands();
    app().player->pets.clear();
    // More than one target for the player's own role, so that a 1 on the opponent can only come
    // from the limit. The pets are removed to keep them from playing a part.
    app().player->roleTbMsg[RoleAttMsg::attckNum] = 2;
    // Both conditions are needed to lift the limit: the ghost fails with 6 rebirths, the insect
    // fails with 5 and passes with 6.
    for (const auto [role, rebirths, single] : {Case{kGhost, 6, true}, {kInsect, 5, true}, {kInsect, 6, false}}) {
        app().player->roleBaseInfoTbMsg[tbRoleBaseID::BOSSID] = role;
        app().player->roleTbMsg[RoleAttMsg::zhuansheng] = rebirths;
        grab("dyItem8");
        awaitDuel();
        EXPECT_EQ(unit(duel::kOpponentRole).attckNum == 1, single) << role << ", " << rebirths;
        EXPECT_GT(unit(duel::kOwnRole).attckNum, 1);
        // Leaves the duel so that the next case can grab again. The three cases use three of the
        // day's ten grabs.
        player.pressEscape();
    }
}

TEST_F(IslandsJourney, ThePlayerWinsWhenEverybodyFalls) {
    openIslands();
    grab("dyItem1");
    awaitDuel();
    // Both sides fall at the same moment, which leaves no survivor to decide the duel. The tie
    // goes to the player, and the island changes hands.
    for (auto& [id, each] : app().g_batTbMsgPK->getBatRoleMsg()) each.status = ROLESTATUSS::death;
    watchToTheEnd();
    EXPECT_EQ(ownIsland(), kWeakIsland);
}

TEST_F(IslandsJourney, AFallenRoleShowsNoHitPointsBelowNone) {
    openIslands();
    grab("dyItem1");
    awaitDuel();
    // The variable hides the namespace of the same name, but duel::Side still compiles, because a
    // name before :: is looked up among namespaces and types only.
    const auto& duel = *app().g_WndMgr->getWnd<B_FbBatPk>();
    batUnitInfo& foe = *app().g_batTbMsgPK->getBatInfo(duel::Side::opponent);
    for (const auto& [hp, shown] : {std::pair{BigNum(-69285), "0"}, {BigNum(1234), "1234"}}) {
        foe.hp = hp;
        // The health was written straight into the record, so the label has to be redrawn by hand.
        // A value of -69285 must appear as 0.
        duel.setFbMsgPanleRoleHp(duel::Side::opponent);
        EXPECT_EQ(duel.getItem(foe.index).child("titleD").text(), shown);
    }
}

TEST_F(IslandsJourney, TheVeteransDuelWithEveryBotEnds) {
    openIslands();
    for (Int bot = 0; bot < devserver::kBotCount; ++bot) {
        SCOPED_TRACE(bot);
        server->act(devserver::kFirstBotId + bot,
                    [](devserver::Call& call) { devserver::occupy(call, devserver::islandAt(call, kFreeIsland)); });
        // Clears the daily counters, or the limit of ten grabs would end the loop early.
        server->act(player.userId(), [](devserver::Call& call) { call.player.counters.clear(); });
        // The bot was placed on the server, so the client fetches the list again before it grabs.
        app().g_svSendMsgControl->request_daoyuInfo(IslandRequest::all);
        app().g_svSendMsgControl->request_daoyuInfo(IslandRequest::grab, kFreeIsland);
        awaitDuel();
        ASSERT_NO_FATAL_FAILURE(watchToTheEnd());
        // Each duel adds exactly one result, so after bot 0 there is 1 and after bot 4 there are
        // 5.
        EXPECT_EQ(resultsSent(), bot + 1);
    }
}

TEST_F(IslandsJourney, AttachesAndRefillsTheGrabsOnceADay) {
    openIslands();
    grab("dyItem2");
    // Nobody holds this island, so it is taken without a duel.
    player.waitUntil([&] { return ownIsland() == kFreeIsland; });
    player.press("dyItem3");
    player.press("btnYF");
    player.pressText("更换");
    player.wait(0.3);
    EXPECT_TRUE(player.sawToast("成功依附岛主"));
    EXPECT_EQ(player.text("dyItem3.textYifu"), "依附：1/5");
    EXPECT_THAT(player.text("myDaoTime"), StartsWith("依附中："));
    // A player has one island at a time, so attaching to another gives up the one just taken.
    EXPECT_FALSE(app().g_daoyuMsg->getTbDaoyuMsg(kFreeIsland)->occupied());

    player.press("btnAdd");
    player.pressText("确定");
    // The refill turns 1/10 back into 0/10. A second one on the same day is refused with a toast.
    player.waitUntil([&] { return player.text("txextBagNum") == "抢夺：0/10"; }, 15);
    player.press("btnAdd");
    player.pressText("确定");
    EXPECT_TRUE(player.sawToast("进日已使用过"));
}

TEST_F(IslandsJourney, ALostIslandIsReportedAndKeepsItsYield) {
    openIslands();
    grab("dyItem2");
    player.waitUntil([&] { return ownIsland() == kFreeIsland; });
    player.press("topbtnList2.item5");
    player.wait(0.3);
    EXPECT_TRUE(player.seesText("25分钟前"));
    // These 200 seconds are the yield that must outlast the loss of the island.
    rig.clock().advance(200);

    // The rival has no client of its own and talks to the server directly, so it can send requests
    // that the buttons would not allow.
    BarePlayer rival(server.door());
    rival.logIn("rival");
    const proto::request_daoyuInfo victory{IslandRequest::duelResult, kFreeIsland, 1};
    rival.ask(victory);
    // A victory without a grab before it is refused. The same message goes through once the grab
    // has been made.
    EXPECT_EQ(rival.refusal(), "没有进行中的抢夺");
    rival.ask(proto::request_daoyuInfo{IslandRequest::grab, kFreeIsland});
    rival.ask(victory);
    player.wait(0.3);
    EXPECT_TRUE(player.sawToast("你的岛屿被玩家抢夺"));
    EXPECT_EQ(player.rowAt("mylist", 0).child("titleTime").text(), "刚刚");

    player.press("btn4");
    EXPECT_EQ(player.get("topbtnList2.item1").page("c1"), 1);
    // The 200 seconds gave 100 of the material, and the former owner can still collect it although
    // the rival now holds the island.
    EXPECT_EQ(player.text("n195"), "材料100|红色碎片0|宠物0");
    player.press("btnQD2");
    player.wait(0.3);
    EXPECT_FALSE(player.sees("btnQD2"));
    EXPECT_EQ(ownIsland(), 0);
}

TEST_F(IslandsJourney, TheRankListIsFetchedOnceWithinItsLimit) {
    player.logIn(Account::Veteran);
    for (int opening = 0; opening < 2; ++opening) {
        player.press("btnRank");
        player.wait(0.3);
        EXPECT_EQ(player.get("rankList").as<ui::List>().count(), 20);
        EXPECT_EQ(player.text("myItem.textName"), server->findAccount("veteran")->nickname);
        player.press("closeBtn");
    }
    // The total over both openings, although the list showed its 20 rows each time.
    EXPECT_EQ(rig.sockets().sent<proto::request_rankInfo>().size(), 2U);
}

TEST_F(IslandsJourney, AnEmptiedIslandRestsUntilTheNextDay) {
    openIslands();
    grab("dyItem2");
    player.waitUntil([&] { return ownIsland() == kFreeIsland; });
    server->act(player.userId(), [](devserver::Call& call) {
        islandInfo& island = devserver::islandAt(call, kFreeIsland);
        // Leaves the island one short of its capacity, so the wait of 2 below is enough to use it
        // up.
        island.countResTime = formulas::islandCapacity(call.tables, island) - 1;
    });
    player.wait(2);
    player.press("btnQD");
    // Collecting from a used-up island also ends the ownership, and the island then rests with no
    // button to collect.
    player.waitUntil([&] { return ownIsland() == 0; });
    EXPECT_TRUE(player.seesText("休养中"));
    EXPECT_FALSE(player.sees("btnQD"));

    rig.clock().advance(24 * 3600);
    // Opening the tab again fetches the island's state, which the client would otherwise still
    // hold from the day before.
    player.press("btn4");
    player.wait(0.3);
    EXPECT_FALSE(app().g_daoyuMsg->getTbDaoyuMsg(kFreeIsland)->resting());
}

}  // namespace
}  // namespace lair::test
