// Area: player
#include "RecordsFixture.h"
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/gData/tbMsg/daoyuMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/gData/tbMsg/qianDaoInfoMsg.h"
#include "app/gData/tbMsg/rankMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/gData/tbMsg/tianfuMsg.h"
#include "app/gData/tbMsg/viplevMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"
#include "proto/request_msgString.h"
#include "proto/request_rankInfo.h"
#include "proto/response_geTujianMsg.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getInitMsg.h"
#include "proto/response_getRoleMsg.h"
#include "proto/talentInfo.h"
#include "public/define/TaskKeys.h"

namespace lair::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

using Stores = RecordsFixture;

// The sums are asked for before the change as well, so that a stale remembered value would show.
// Points of 100 lift the VIP benefit from 0 to 7, and the bag then has its base plus 5 plus 7
// places.
TEST_F(Stores, RememberedSumsFollowTheTalentsAndTheVipPoints) {
    tianfuMsg& talents = *app().g_tianfuMsg;
    EXPECT_EQ(talents.sum(Talent::bagPlaces), 0);
    talents.setTianfuTbMsgAll(Keyed<proto::talentInfo>{{1, {.id = 1, .cfgID = Talent::bagPlaces, .lev = 2}}});
    EXPECT_EQ(talents.sum(Talent::bagPlaces), 5);
    // An answer without talents leaves the known ones as they are.
    talents.setTianfuTbMsgAll(std::nullopt);
    EXPECT_EQ(talents.sum(Talent::bagPlaces), 5);

    EXPECT_EQ(app().g_viplevMsg->getVipValue(VipBenefit::bagPlaces), 0);
    app().g_baseMsg->setResOfID(g_resCfgId::jifen, "100");
    EXPECT_EQ(app().g_viplevMsg->getVipValue(VipBenefit::bagPlaces), 7);
    EXPECT_EQ(app().g_bagMsg->getMaxBagNum(), tbGameConst::BagBaseNum + 5 + 7);

    talents.reloadTianfuTbMsgAll();
    EXPECT_EQ(talents.sum(Talent::bagPlaces), 0);
}

TEST_F(Stores, ThePetListKeepsItsOrderUntilAskedToSortAgain) {
    petMsg& pets = *app().g_petMsg;
    pets.setpetTbMsg({.id = 1, .Level = 1, .yanse = 5});
    pets.setpetTbMsg({.id = 2, .Level = 2});
    EXPECT_THAT(pets.getSortPetMsg(), ElementsAre(2, 1));

    // Changes the record behind the list's back: pet 1 now has the higher level, but the order
    // holds until the second argument asks for a new sort.
    pets.getpetTbMsg(1)->Level = 3;
    EXPECT_THAT(pets.getSortPetMsg(petSortType::Lev), ElementsAre(2, 1));
    EXPECT_THAT(pets.getSortPetMsg({}, true), ElementsAre(1, 2));

    pets.getSortPetMsg(petSortType::yans);
    pets.setpetTbMsg({.id = 3, .yanse = 1});
    pets.sortType.reset();
    // Pet 3 has no level and would come last by level. Standing before pet 2 shows that the list
    // was still ordered by yanse: 5, 1, 0.
    EXPECT_THAT(pets.getSortPetMsg(), ElementsAre(1, 3, 2));
}

TEST_F(Stores, OnlyEquipmentThatIsNotWornJoinsTheBag) {
    // Equipment 2 leaves inRole at its default and so counts as not worn.
    app().g_zbMsg->setEuqTbMsgAll(Keyed<proto::equInfo>{{1, {.id = 1, .inRole = 2}}, {2, {.id = 2}}});
    EXPECT_THAT(app().g_bagMsg->getBagEuqTbMsg(), ElementsAre(2));
}

TEST_F(Stores, TheRoleReportsItsBonusesAndItsFightingFigures) {
    records().roleTbMsg = {{RoleAttMsg::level, "1"}, {RoleAttMsg::addExp, "0.5"}, {RoleAttMsg::addCoin, "-99"}};
    // Of the four slots just the second holds a pet with a record; 404 names one that does not
    // exist. The report therefore ends with a single pair, slot 2 and its 13, and uses the slot
    // rather than the pet's id 8.
    records().lists[tbIntegerKEy::BatPetMsg] = {kEmptySlot, 8, kLockedSlot, 404};
    records().pets[8] = {.id = 8, .cfgID = kFirstPetId};
    app().g_roleMsg->reloadRoleBaseAttMsg();
    app().g_roleMsg->sendBaseAttMsg();

    const auto reports = sent<proto::request_msgString>();
    constexpr auto value = &proto::request_msgString::value2;
    // The bonus of -99 is reported as 0 and not as a negative number.
    ASSERT_THAT(reports, ElementsAre(Field(value, "5.5"), Field(value, "0"), Field(value, "6"), Field(value, "2")));
    EXPECT_THAT(*reports.back().sting1, ElementsAre("2", "60", "20", "150", "2", "13"));
    EXPECT_EQ(rig.store().getString("XY"), "5");
}

// False means that a new fetch was needed. The list counts as fresh for 599 seconds and as stale
// at 600, provided the player's own rank is known.
TEST_F(Stores, TheRankListIsFetchedAgainWhenStaleOrIncomplete) {
    rankMsg& ranks = *app().g_rankMsg;
    EXPECT_FALSE(ranks.getSendTime());
    EXPECT_FALSE(ranks.getSendTime()) << "the player's own rank is still missing";
    ranks.setMyRank(4);
    rig.clock().advance(599);
    EXPECT_TRUE(ranks.getSendTime());
    rig.clock().advance(1);
    EXPECT_FALSE(ranks.getSendTime());
    // Three of the four calls fetched, with two requests each.
    EXPECT_EQ(sent<proto::request_rankInfo>().size(), 6);
}

// Entries 1 and 3 share a time, and then the higher id goes first. Sorting twice checks that a
// list already in order stays so.
TEST_F(Stores, TheIslandLogListsTheNewestFirst) {
    daoyuMsg& islands = *app().g_daoyuMsg;
    for (const auto& [id, time] : Keyed<Int>{{1, 50}, {2, 90}, {3, 50}}) islands.setTbOldDaoyuMsg({id, time});
    islands.mathSortTbOldDaoyuMsg();
    constexpr auto id = &islandLogInfo::id;
    EXPECT_THAT(islands.mathSortTbOldDaoyuMsg(), ElementsAre(Field(id, 2), Field(id, 3), Field(id, 1)));
}

TEST_F(Stores, TheSignInBubbleRisesUntilTodayIsSigned) {
    int raised = 0;
    app().recordHooks->raiseSignInBubble = [&] { ++raised; };
    // With the counter at 2, a signed day 1 still raises the bubble and a signed day 2 no longer
    // does, hence one rise for two calls.
    records().counters[lifetimeCounterKey(g_TaskStatisticsType::Achivement_qiandao)] = 2;
    for (const Int day : {1, 2}) {
        app().g_qianDaoInfoMsg->setqianDaoInfoTbMsg({.id = day, .status = 1});
        app().g_qianDaoInfoMsg->isMaopao();
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(Stores, LifetimeCountersOutliveTheLogin) {
    app().g_countMsg->addTbCount(TBCountKEY::CoinNum, "123456788");
    // Stands for a new login on the same storage. The count goes on from 123456788, one more by
    // default, and is shortened for display while the store keeps all digits.
    countMsg& afterLogin = *rig.loadLayer().g_countMsg;
    afterLogin.addTbCount(TBCountKEY::CoinNum);
    EXPECT_EQ(afterLogin.getTbCount(TBCountKEY::CoinNum), "1.23亿");
    EXPECT_EQ(rig.store().getString("tbCountMsg4"), "123456789");
}

class Opponent : public RecordsFixture {
protected:
    Opponent() { windows().openWnd(wnd::kBattle); }

    // Sends just the answers that matter here: the first carries the name, the second the user id
    // and attributes, and the seventh closes the fetch. Attributes left out arrive as an empty
    // set.
    void answerAbout(Int user, const Attributes& attributes = {}) {
        opponent.saveGetUserIDMsg1({.szerror = concat("岛主", user)});
        opponent.saveGetUserIDMsg2({.status = user, .RoleAttInfo = toWire(attributes, &proto::intTable_Str::value)});
        opponent.saveGetUserIDMsg7({});
    }
    bool duelIsOpen() { return windows().getTopWndID() == wnd::kDuel; }

    // Binding here works because the base constructor has already built the app.
    playerMsg& opponent = *app().g_playerMsg;
};

// Tries the wrong orders first: answers nobody asked for, then answers about user 7 after user 8
// has been requested. Neither may open the duel.
TEST_F(Opponent, TheDuelOpensOnlyOnTheLastAnswerOfTheLatestFetch) {
    answerAbout(7);
    EXPECT_FALSE(duelIsOpen());

    opponent.sendGetUserIDMsg(7, 100001);
    player.frame();
    EXPECT_THAT(
        typesOf(rig.sockets().frames),
        ElementsAre("request_getInitMsg", "request_getRoleMsg", "request_getPetMsg", "request_getEquMsg",
                    "request_getTianfuMsg", "request_lyuInfo", "request_getRoleSkillMsg", "request_geTujianMsg"));
    opponent.sendGetUserIDMsg(8, 100002);
    answerAbout(7);
    EXPECT_FALSE(duelIsOpen());

    // The player's own collection is requested in the middle of the fetch and must not throw it
    // off.
    app().g_svSendMsgControl->request_geTujianMsg(CollectionRequest::all);
    answerAbout(8, {{RoleAttMsg::level, "1"}});
    EXPECT_TRUE(duelIsOpen());
    EXPECT_EQ(opponent.nickname(), "岛主8");
    EXPECT_EQ(opponent.dyID(), 100002);
    EXPECT_EQ(opponent.getRoleAttValue(RoleAttMsg::wlDef).number(), 45);

    // This repeat carries no attributes, so taking it in would wipe the level checked next.
    answerAbout(8);
    EXPECT_EQ(opponent.getRoleAttValue(RoleAttMsg::level).number(), 1) << "a late repeat must not disturb the duel";
}

// User 8 answers without a rebirth value. A 0 shows that the 3 of user 7 was cleared and not
// merely overwritten where new values came in.
TEST_F(Opponent, NothingOfTheLastOpponentStays) {
    opponent.sendGetUserIDMsg(7, 100001);
    answerAbout(7, {{RoleAttMsg::zhuansheng, "3"}});
    windows().closeWnd(wnd::kDuel);
    opponent.sendGetUserIDMsg(8, 100001);
    answerAbout(8);
    EXPECT_EQ(opponent.side().player.rebirths(), 0);
}

}  // namespace
}  // namespace lair::test
