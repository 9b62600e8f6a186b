// Area: player
#include "app/common/ServerClock.h"
#include "app/control/RewardedAds.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Videos.h"
#include "platform/core/Clock.h"
#include "platform/host/SimulatedHost.h"
#include "proto/request_geBatMsg.h"
#include "proto/request_time.h"
#include "public/define/RequestCodes.h"
#include "public/define/RoleAttMsg.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

// Plays the client against a development server the test can reach into, so one player exists
// twice: in the app's record and in the server's account. Tests change the server's copy through
// act, or drive the client's screen, and then compare the two.
struct PlayerJourney : Journey {
    const Player& onClient() { return *app().player; }
    // Finds the account by the id the client logged in with, so a login has to come first.
    const Player& onServer() { return server->accounts().at(player.userId()).player; }

    // The extra frame lets the client take in what the action changed before the caller checks it.
    // An exception from the action passes straight through and skips that frame.
    void act(const std::function<void(devserver::Call&)>& action) {
        server->act(player.userId(), action);
        player.frame();
    }

    void expectRecordsInStep() {
        const Player &ours = onClient(), &theirs = onServer();
        // Walks the server's resources only, so one that exists on the client alone goes unnoticed
        // here.
        for (const auto& [id, amount] : theirs.resources) EXPECT_EQ(ours.resource(id).text(), amount.text());
        EXPECT_EQ(ours.lists, theirs.lists);
        EXPECT_EQ(ours.counters, theirs.counters);
        EXPECT_EQ(ours.level(), theirs.level());
        EXPECT_EQ(ours.roleBaseInfoTbMsg, theirs.roleBaseInfoTbMsg);
        EXPECT_EQ(ours.skillLevels, theirs.skillLevels);
        EXPECT_EQ(ours.goodsTbMsg, theirs.goodsTbMsg);
        EXPECT_EQ(ours.runeTbMsg, theirs.runeTbMsg);
        EXPECT_EQ(ours.petSkillTbMsg, theirs.petSkillTbMsg);
        // From here on only the sizes are compared; entries that differ inside equally large
        // stores still pass.
        EXPECT_EQ(ours.equipment.size(), theirs.equipment.size());
        EXPECT_EQ(ours.pets.size(), theirs.pets.size());
        EXPECT_EQ(ours.talents.size(), theirs.talents.size());
        EXPECT_EQ(ours.spiritSlots.size(), theirs.spiritSlots.size());
        EXPECT_EQ(ours.achievements.size(), theirs.achievements.size());
        EXPECT_EQ(ours.signInDays.size(), theirs.signInDays.size());
        EXPECT_EQ(ours.treasures.size(), theirs.treasures.size());
    }

    double attack() { return app().g_roleMsg->getRoleAttValue(RoleAttMsg::wlDps).number(); }

    // Counts over the recorded frames, so a test that wants only recent requests clears those
    // frames first.
    Int timeRequests(Int code) {
        return std::ranges::count(rig.sockets().sent<proto::request_time>(), code, &proto::request_time::nType);
    }
};

TEST_F(PlayerJourney, ALoginFillsTheStoresAndComputesTheAttributes) {
    player.logIn(Account::NewPlayer);
    expectRecordsInStep();
    EXPECT_EQ(onClient().level(), 1);
    const double newcomersAttack = attack();
    EXPECT_GT(newcomersAttack, 0);

    // The second login runs in the same client, so anything left of the newcomer in the stores
    // shows up as a difference.
    player.logIn(Account::Veteran);
    expectRecordsInStep();
    EXPECT_EQ(onClient().collection.size(), onServer().collection.size());
    EXPECT_EQ(onClient().rebirths(), 8);
    EXPECT_GT(onClient().floor(), 100);
    // The equipment store holds worn and carried pieces together, while euqTbMsg leaves out the
    // worn ones; the difference is what the veteran wears.
    EXPECT_EQ(onClient().equipment.size() - onClient().euqTbMsg.size(), kWornSlots);
    EXPECT_TRUE(onClient().pets.at(onClient().battleSlot(1)).deployed());
    EXPECT_GT(attack(), 100 * newcomersAttack);
}

TEST_F(PlayerJourney, TheTickerKeepsTheClockTheHeartbeatAndTheAttributesForTenMinutes) {
    player.logIn(Account::Veteran);
    const double computed = attack();
    player.wait(9 * 60, 0.25);
    // Spoils the computed attack on purpose. The last minute has to bring back the exact value
    // from before.
    app().g_roleMsg->addRoleAttValue(RoleAttMsg::wlDps, 1'000'000);
    player.wait(60.5, 0.25);

    EXPECT_NEAR(app().serverClock->g_getCursvTime(), rig.clock().seconds(), 1);
    // 540 + 60.5 seconds of play with 60 heartbeats means one every ten seconds; the odd half
    // second leaves room for the last.
    EXPECT_EQ(timeRequests(TimeRequest::heartbeat), 60);
    EXPECT_EQ(attack(), computed);
}

TEST_F(PlayerJourney, TheSampleGameGivesANewcomerQuickWinsAndAWallThatLevelsBreak) {
    player.logIn(Account::NewPlayer);
    // The guide flag is set in the server's record, so the client has to log in again to start
    // with it.
    act([](devserver::Call& call) { call.player.values[otherDBMsgID::GuideID] = 1; });
    player.logInAgain();
    player.waitUntil([&] { return player.sees("batBoss"); }, 10);
    player.press("batBoss");
    player.waitUntil([&] { return onClient().bestFloor(1) >= 3; }, 100);

    player.wait(240);
    // Four more minutes without help may carry the player from floor 3 to floor 5 at most; five
    // levels must then get further.
    const Int wall = onClient().bestFloor(1);
    EXPECT_LE(wall, 5);

    player.press("btnGet");
    player.wait(1);
    app().g_svSendMsgControl->request_getRoleMsg(RoleRequest::levelUp, 5);
    player.wait(120);
    EXPECT_EQ(onClient().level(), 6);
    EXPECT_GT(onClient().bestFloor(1), wall);
}

TEST_F(PlayerJourney, GiftsOfEveryKindArriveAndAreAnnounced) {
    player.logIn(Account::NewPlayer);
    // The id alone decides what kind of gift it is. Goods, runes and pet skills are announced with
    // their amount, a pet and a sword by name only.
    const std::pair<Int, const char*> gifts[] = {
        {g_resCfgId::coin, "获得2金币"},    {GoodsId::refinedIron, "【精铁】x2"},
        {81000101, "符文：【攻击符文】x2"}, {kFirstPetSkillId, "获得：【初级尖牙】x2"},
        {kFirstPetId, "宠物：【灰毛鼠】"},  {60100001, "【破旧的短剑】"}};
    for (const auto& [id, toast] : gifts) {
        act([id = id](devserver::Call& call) { give(call, id, 2, 4); });
        EXPECT_TRUE(player.sawToast(toast)) << toast;
    }
    expectRecordsInStep();
    // Two swords take two entries in the bag, as equipment does not stack.
    EXPECT_EQ(onClient().euqTbMsg.size(), 2);
    EXPECT_EQ(onServer().collection.at(kFirstPetId).yanse, 4);
    // The refusal is thrown inside the server's action and reaches the test through act.
    EXPECT_THROW(act([](devserver::Call& call) { give(call, 12999999); }), devserver::Refusal);
}

TEST_F(PlayerJourney, GoingToTheBackgroundAndBackCatchesUpOnlyInTheGame) {
    rig.start();
    player.waitForLoginScreen();
    player.leaveFor(60);
    EXPECT_THAT(rig.sockets().frames, testing::IsEmpty());

    player.logIn(Account::Veteran);
    // Drops the frames of the login, so that the counts below cover the return alone.
    rig.sockets().frames.clear();
    player.leaveFor(600);
    player.frame();
    EXPECT_EQ(timeRequests(TimeRequest::setClock), 1);
    EXPECT_EQ(timeRequests(TimeRequest::heartbeat), 1);
    EXPECT_EQ(rig.sockets().sent<proto::request_geBatMsg>().at(0).nType, BattleRequest::offlineGains);
    player.wait(11);
    EXPECT_NEAR(app().serverClock->g_getCursvTime(), rig.clock().seconds(), 2);
}

// Watches both ends of a rewarded video: the client's callback, counted in rewards, and the permit
// kept by the server.
struct VideoJourney : PlayerJourney {
    /// No feature registers this kind, so the server leaves a permit.
    static constexpr Int kKind = g_tbAdsReward::ysAdsBoss;

    void enter(const std::string& platform) {
        rig.settings.platform = platform;
        player.logIn(Account::NewPlayer);
        // Tests call enter once per platform, so the count starts again from zero each time.
        rewards = 0;
        app().rewardedAds->setADSFunc(kKind, [this] { ++rewards; });
    }

    // Looking takes the permit away: after one video the first call returns true and the next one
    // false.
    bool permitted() {
        bool found = false;
        act([&](devserver::Call& call) { found = takePermit(call, kKind); });
        return found;
    }

    int rewards = 0;
};

TEST_F(VideoJourney, AWatchedVideoIsRewardedOnceOnEveryPlatform) {
    for (const char* platform : {"desktop", "android", "ios"}) {
        SCOPED_TRACE(platform);
        enter(platform);
        app().rewardedAds->g_API_playAds(kKind, 7);
        EXPECT_EQ(rewards, 0);
        // The countdown toasts run from 10 to 0, so twelve seconds see the video through.
        player.wait(12);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(rig.sockets().sent<proto::request_videoAD>().back().value, 7);
        EXPECT_TRUE(permitted());
        EXPECT_FALSE(permitted());
    }
    EXPECT_TRUE(player.sawToast("看广告10") && player.sawToast("看广告0") && player.sawToast("完毕"));
}

TEST_F(VideoJourney, AVideoThatFailsOrIsClosedEarnsNothing) {
    for (const char* platform : {"android", "ios"}) {
        enter(platform);
        // Forgets the toasts so far, so that the message of the previous platform cannot satisfy
        // the check below.
        player.forgetToasts();
        rig.host().device.adStates = {3, 4, 1, 5};
        app().rewardedAds->g_API_playAds(kKind);
        player.wait(1);
        EXPECT_TRUE(player.sawToast("暂时没有视频源")) << platform;
        EXPECT_EQ(rewards, 0);
        EXPECT_FALSE(permitted());
    }
}

TEST_F(VideoJourney, ATicketSkipsTheVideoUnlessThatIsForbidden) {
    enter("desktop");
    act([](devserver::Call& call) { call.grant(GoodsId::adSkipTicket, 2); });
    // Read from the client instead of assuming 2, since the newcomer may hold tickets already.
    const Int tickets = onClient().goodsTbMsg.at(GoodsId::adSkipTicket);
    app().rewardedAds->g_API_playAds(kKind);
    player.wait(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(player.sawToast("看广告"));
    EXPECT_EQ(onClient().goodsTbMsg.at(GoodsId::adSkipTicket), tickets - 1);

    app().rewardedAds->g_API_playAds(kKind, {}, /*noGoods=*/true);
    // Two seconds were enough for the ticket above but not for a ten-second video. An unchanged
    // count therefore shows that the remaining ticket was left alone.
    player.wait(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(player.sawToast("看广告"));
}

}  // namespace
}  // namespace lair::test
