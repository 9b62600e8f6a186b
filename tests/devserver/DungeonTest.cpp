// Area: dungeon
#include <gmock/gmock.h>

#include "devserver/Feature.h"
#include "player/formulas/Equipment.h"
#include "proto/request_geBatMsg.h"
#include "proto/response_geBatMsg.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getPetMsg.h"
#include "proto/response_msgString.h"
#include "public/define/RoleAttMsg.h"
#include "support/LocalServer.h"

namespace lair::devserver {
namespace {

using testing::SizeIs;

// Sends battle requests from a simple client to a local server and checks both the answers and the
// records the server keeps. Time stands still unless a test advances the clock, which makes gains
// that depend on time exact. The members build on each other: the server takes the clock, the
// client takes the server's door, and the login gives the id that player() and arrange() use.
// After a request, the helpers read what the client has received.
struct ServedDungeon : testing::Test {
    const Player& player() { return server->accounts().at(id).player; }
    // player() gives only a const view, so tests that need special records change them here,
    // inside a call on the server.
    void arrange(const std::function<void(Player&)>& change) {
        server->act(id, [&](Call& call) { change(call.player); });
        ann.listen();
    }

    /// The battle answer to a request, if there is one.
    std::optional<proto::response_geBatMsg> ask(const proto::request_geBatMsg& request) {
        ann.ask(request);
        const auto answers = ann.received<proto::response_geBatMsg>();
        return answers.empty() ? std::nullopt : std::optional(answers.back());
    }
    // The clock moves first, so the kills are reported for the time that has just passed.
    void syncAfter(double seconds, Int kills) {
        clock.advance(seconds);
        ask({.nType = BattleRequest::syncTreasury, .id = 1, .value = kills});
    }
    // Returns the difference in coins and not the balance, so several claims in one test can be
    // judged one by one.
    double claim(const std::string& coins) {
        const double before = player().resource(g_resCfgId::coin).toDouble();
        ask({.nType = BattleRequest::claimTreasury, .valueStr = coins});
        return player().resource(g_resCfgId::coin).toDouble() - before;
    }
    /// The treasury that the last request pushed, if it did.
    std::optional<std::string> pushedTreasury() {
        for (const auto& push : ann.received<proto::response_msgString>()) {
            // The message carries other kinds of content too, so the optional part must be present
            // before its id is compared.
            if (push.otherStrInfo && push.otherStrInfo->id == otherStrDBMsgID::baokuValue1)
                return push.otherStrInfo->value;
        }
        return std::nullopt;
    }

    ManualClock clock{1'700'000'000};
    test::LocalServer server{clock};
    test::BarePlayer ann{server.door()};
    Int id = ann.logIn("ann");
};

TEST_F(ServedDungeon, EveryWinIsAnsweredButOnlyTheCurrentFloorsAdvances) {
    // The first win leads to floor 2. Winning floor 1 again, or floor 7 out of turn, is answered
    // in the same way but moves nothing.
    for (const Int floor : {1, 1, 7}) {
        EXPECT_EQ(ask({.nType = BattleRequest::won, .id = floor})->nType, BattleAnswer::won);
        EXPECT_EQ(player().floor(), 2);
        EXPECT_EQ(player().bestFloor(1), 2);
    }
}

TEST_F(ServedDungeon, TheFirstLeadersOutfitANewcomer) {
    ask({.nType = BattleRequest::won, .id = 1});
    // at(0) throws if nothing was pushed, so a missing reward fails the test here.
    const equInfo weapon = fromWire(ann.received<proto::response_getEquMsg>().at(0).tbEquInfo).begin()->second;
    EXPECT_EQ(weapon.cfgID, 60100001);

    ask({.nType = BattleRequest::won, .id = 2});
    const petInfo pet = fromWire(ann.received<proto::response_getPetMsg>().at(0).tbPetInfo).begin()->second;
    EXPECT_GE(pet.attValue[4], 1);
    EXPECT_TRUE(player().pets.contains(pet.id));
}

TEST_F(ServedDungeon, AClaimPaysWhatTheClientCountedAsFarAsThatWasPossible) {
    syncAfter(30, 50);
    EXPECT_EQ(pushedTreasury(), std::nullopt);
    clock.advance(5);
    EXPECT_EQ(claim("488"), 488);
    EXPECT_EQ(pushedTreasury(), "0");

    EXPECT_EQ(claim("488"), 0) << "no time has passed";
    EXPECT_EQ(pushedTreasury(), "0");
    clock.advance(1);
    // Far more than a 64-bit integer holds. The claim is cut to what one second allows, 800, and
    // does not wrap around.
    EXPECT_EQ(claim("99999999999999999999999"), 800);
    clock.advance(1);
    EXPECT_EQ(claim("-5"), 0);

    // Ten minutes with absurd kill counts. The claim below still ends at the capacity of about
    // 100,000.
    for (Int sync = 0; sync < 20; ++sync) syncAfter(30, 1'000'000);
    EXPECT_NEAR(claim("5000000"), 100'000, 32);
}

TEST_F(ServedDungeon, OfflineGainsArePaidOnceAndOnlyUpToTheCapacity) {
    const proto::request_geBatMsg resume{.nType = BattleRequest::offlineGains, .id = 1};
    // A sync even without elapsed time notes when the player was last there, and offline gains are
    // counted from that moment.
    syncAfter(0, 0);
    EXPECT_GT(player().value(otherDBMsgID::leaveGameTime), 0);
    clock.advance(600);
    EXPECT_EQ(ask(resume)->strValue, "2400");
    EXPECT_EQ(pushedTreasury(), std::nullopt);
    EXPECT_FALSE(ask(resume));

    clock.advance(10 * 3600);
    // Ten hours at 4 a second, the rate of the 2400 above, would be 144,000. Only 100,000 fit and
    // 2400 are already in, which leaves 97,600.
    EXPECT_EQ(ask(resume)->strValue, "97600");
    EXPECT_EQ(claim("100000"), 100'000);
}

TEST_F(ServedDungeon, TheTreasuryGrowsForCoins) {
    // Enough for one raise but not for a second.
    arrange([](Player& records) { records.resources[g_resCfgId::coin] = 4999; });
    EXPECT_TRUE(ask({.nType = BattleRequest::raiseTreasury, .id = 1}));
    EXPECT_FALSE(ask({.nType = BattleRequest::raiseTreasury, .id = 1}));
    EXPECT_EQ(player().treasuryLevel(), 2);
}

TEST_F(ServedDungeon, RebirthsOpenADungeon) {
    for (const Int dungeon : {2, 9}) EXPECT_FALSE(ask({.nType = BattleRequest::enterDungeon, .id = dungeon}));

    arrange([](Player& records) { records.roleTbMsg[RoleAttMsg::zhuansheng] = 2; });
    syncAfter(0, 0);
    EXPECT_EQ(player().bestFloor(2), 2);
    EXPECT_EQ(ask({.nType = BattleRequest::enterDungeon, .id = 2})->value, 2);
    EXPECT_EQ(player().dungeon(), 2);
    // Entering starts at the first floor, although the best floor of this dungeon is already 2.
    EXPECT_EQ(player().floor(), 1);
    EXPECT_FALSE(ask({.nType = BattleRequest::enterDungeon, .id = 3}));
}

TEST_F(ServedDungeon, LootFollowsTheTimeFoughtAndTheFloorAndStopsAtAFullBag) {
    arrange([](Player& records) {
        records.lists[tbIntegerKEy::fubenCurLev] = {90};
        // Pieces of colour 1, the white ones, are to be taken apart, so none may be left in the
        // bag at the end.
        records.lists[tbIntegerKEy::equFj] = {1};
    });
    // A copy, since player() refers to the live records and a reference would be compared with
    // itself.
    const auto goods = player().goodsTbMsg;
    for (Int sync = 0; sync < 20; ++sync) syncAfter(0, 0);
    EXPECT_EQ(player().goodsTbMsg, goods);

    // 9000 seconds without a single kill reported: the loot comes from the time alone, and the
    // pieces stop at the capacity of the bag.
    for (Int sync = 0; sync < 300; ++sync) syncAfter(30, 0);
    EXPECT_GT(valueIn(player().goodsTbMsg, GoodsId::evolutionMaterial), 10'000);
    EXPECT_THAT(player().equipment, SizeIs(formulas::bagCapacity({player(), test::sampleTables()})));
    for (const auto& [key, piece] : player().equipment) {
        EXPECT_GT(piece.yanse, 1) << "white pieces are taken apart";
        EXPECT_TRUE(piece.zbLev > 60 && piece.zbLev <= 90) << piece.zbLev;
    }
}

}  // namespace
}  // namespace lair::devserver
