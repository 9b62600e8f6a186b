// Area: devserver
#include <gmock/gmock.h>

#include "devserver/Feature.h"
#include "platform/storage/TemporaryDirectory.h"
#include "proto/nty_kickoff.h"
#include "proto/request_cmdMsg.h"
#include "proto/request_getResMsg.h"
#include "proto/request_setName.h"
#include "proto/request_time.h"
#include "proto/response_dropResMsg.h"
#include "proto/response_error.h"
#include "proto/response_getGoodsMsg.h"
#include "proto/response_getResMsg.h"
#include "proto/response_taskInfo.h"
#include "proto/response_time.h"
#include "public/text/Calendar.h"
#include "support/LocalServer.h"

namespace lair::devserver {
namespace {

using test::BarePlayer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Runs requests against a local server, either over a player's connection with ask or directly
// with act, then checks the messages that arrive and the accounts that remain. The server gets one
// extra feature, trade, which changes the player, a bot and two tallies before it charges, so a
// refused price shows whether these are undone. The fixture's members depend on their order: the
// clock feeds the server, the server's door admits ann, and her login yields the id that the tests
// work on.
struct Tally {
    static constexpr const char* kName = "tally";

    // Counted twice over by trade: once in the world's tally and once in the player's own.
    Int trades = 0;
    // Not touched by trade. The restart test fills it to see that an optional value is saved.
    std::optional<double> share;
    Keyed<std::vector<std::string>> notes;
};

constexpr Int kTrade = 77;

/// Gives before it takes, so that a refusal has something to undo.
void trade(Call& call, const proto::request_getResMsg& request) {
    call.grant(GoodsId::voucher, 2);
    // The right side is evaluated first, so the bot's value becomes the world's count after this
    // trade.
    call.other(kFirstBotId).player.values[otherDBMsgID::daoyukey] = ++call.world<Tally>().trades;
    ++call.state<Tally>().trades;
    // Stands ahead of the charge on purpose: when the charge is refused, the player must get the
    // error alone and none of these changes.
    call.push();
    // The request's id serves as the price, and a request without one pays 0.
    call.charge(g_resCfgId::shuijin, request.id.value_or(0));
    call.answer(proto::response_getResMsg{.status = Status::ok});
}

Features withTrade() {
    Features features = allFeatures();
    features.on(kTrade, trade);
    return features;
}

struct DevServer : testing::Test {
    // Sets a known start: the given crystals and no goods, so that the 2 vouchers of a trade are
    // also the whole stock. The closing listen takes in what this act sent, which keeps it out of
    // the messages a test counts after its own request.
    void hold(Int crystals) {
        server->act(id, [&](Call& call) {
            call.player.resources[g_resCfgId::shuijin] = crystals;
            call.player.goodsTbMsg.clear();
        });
        ann.listen();
    }

    const Account& account() { return server->accounts().at(id); }

    // Sends one beat and returns the status of the answer. The answer itself stays with ann, so a
    // test can read its other fields afterwards.
    std::optional<Int> heartbeat() {
        ann.ask(proto::request_time{.nType = TimeRequest::heartbeat, .nValue = 1});
        return ann.received<proto::response_time>().at(0).status;
    }

    ManualClock clock{1'700'000'000};
    test::LocalServer server{clock, withTrade()};
    BarePlayer ann{server.door()};
    Int id = ann.logIn("ann");
};

TEST_F(DevServer, PushesChangesAheadOfTheAnswer) {
    hold(10);
    ann.ask(proto::request_getResMsg{kTrade, 4});

    EXPECT_THAT(ann.receivedTypes(), ElementsAre("response_getGoodsMsg", "response_dropResMsg", "response_getResMsg"));
    EXPECT_EQ(describe(ann.received<proto::response_getGoodsMsg>().at(0).tbGoodsInfo->at(GoodsId::voucher)),
              "{id=12003117, number=2, addNumber=2}");
    // 10 held less the price of 4 leaves 6, so the resource message tells the amount after the
    // charge although trade pushes before it.
    EXPECT_EQ(describe(ann.received<proto::response_dropResMsg>().at(0).tbResValue->at(g_resCfgId::shuijin)),
              R"({id=11000007, number="6"})");
}

TEST_F(DevServer, ARefusalUndoesEverything) {
    hold(10);
    // A copy, not a reference, because it has to keep the values from before the refused trades.
    const auto botValues = server->accounts().at(kFirstBotId).player.values;
    // 11 is one more than the 10 held. A charge of -5 would raise the crystals if it were let
    // through.
    for (const Int price : {11, -5}) {
        ann.ask(proto::request_getResMsg{kTrade, price});
        EXPECT_THAT(ann.receivedTypes(), ElementsAre("response_error"));
    }

    EXPECT_THAT(account().player.goodsTbMsg, IsEmpty());
    EXPECT_EQ(server->accounts().at(kFirstBotId).player.values, botValues);
    // Neither count ever goes down, so a sum of 0 means that both were put back.
    server->act(id, [](Call& call) { EXPECT_EQ(call.world<Tally>().trades + call.state<Tally>().trades, 0); });
}

TEST_F(DevServer, ARefusalPutsBackWhatTheRequestsBeforeItLeft) {
    using Change = void (*)(Player&);
    const Change add = [](Player& player) {
        for (const Int piece : {1, 2, 3}) player.equipment[piece] = {.id = piece, .zbLev = piece, .QHAttID = {piece}};
        player.euqTbMsg = {1, 2, 3};
    };
    // Mixes the kinds of change an undo has to reverse: a slot inside a piece, a number, a piece
    // removed, one added, the list of ids and a pet. It also runs on an empty player, where
    // operator[] creates pieces 1 and 2 and the erase finds nothing.
    const Change rework = [](Player& player) {
        player.equipment[2].QHAttID.set(3, 9);
        // Under == this equals 0.0, which is why the outcome is compared through pack.
        player.equipment[1].pinfen = -0.0;
        player.equipment.erase(3);
        player.equipment[4] = {.id = 4};
        player.euqTbMsg = {1, 4};
        player.pets[9] = {.id = 9, .skillMsg = {1}};
    };
    const Change clear = [](Player& player) {
        player.equipment.clear();
        player.euqTbMsg.clear();
        player.pets.clear();
    };
    // The order matters, as each refusal has to return to a different state. The first rework
    // falls back to what add left; the refused add and clear fall back to the accepted rework; the
    // last rework falls back to the emptied player. The final add shows that requests still go
    // through after that.
    const struct {
        Change change;
        bool refused;
    } requests[] = {{add, false},  {rework, true}, {rework, false}, {add, true},
                    {clear, true}, {clear, false}, {rework, true},  {add, false}};

    // A separate copy that takes just the accepted changes, and so tells what the account should
    // hold after each step.
    Player expected = account().player;
    for (const auto& [change, refused] : requests) {
        const auto act = [&] {
            server->act(id, [&](Call& call) {
                change(call.player);
                // Refuses after the change has been made, so that there is something to put back.
                if (refused) refuse("不行");
            });
        };
        if (refused) {
            EXPECT_THROW(act(), Refusal);
        } else {
            act();
            change(expected);
        }
        EXPECT_EQ(pack(account().player), pack(expected));
    }
}

TEST_F(DevServer, ARefusalKeepsWhatChangedBesideIt) {
    // Runs the action, refuses afterwards and expects the refusal to reach the caller. The
    // exception is caught here, so when this is called inside another request, that one carries
    // on.
    const auto refused = [&](const std::function<void(Call&)>& action) {
        const auto refusing = [&](Call& call) {
            action(call);
            refuse("不行");
        };
        EXPECT_THROW(server->act(id, refusing), Refusal);
    };
    server->act(id, [](Call&) {});  // so that the account has a checkpoint for the change beside it to outdate
    server->freeze(id);
    // The account was frozen outside any request. The undo must return to that state and not to
    // the older one from the empty request above, in which it was not frozen.
    refused([](Call& call) { call.account.frozen = false; });
    EXPECT_TRUE(account().frozen);

    // A request within a request: the inner one that fails puts back only its own change.
    server->act(id, [&](Call& outer) {
        server->act(id, [](Call& inner) { inner.player.equipment[1] = {.id = 1}; });
        outer.player.equipment[2] = {.id = 2};
        refused([](Call& inner) { inner.player.equipment.clear(); });
    });
    EXPECT_THAT(account().player.equipment, ElementsAre(Key(1), Key(2)));
    // Both pieces came from requests that succeeded, one nested in the other, so a later refusal
    // has to go back to a state that holds the two.
    refused([](Call& call) { call.player.equipment.erase(2); });
    EXPECT_THAT(account().player.equipment, ElementsAre(Key(1), Key(2)));

    // One within a request on another account keeps its change when the outer one, having touched that account
    // after it, fails.
    const auto botValue = [&] { return server->accounts().at(kFirstBotId).player.value(otherDBMsgID::daoyukey); };
    refused([&](Call& outer) {
        server->act(kFirstBotId, [](Call& inner) { inner.player.values[otherDBMsgID::daoyukey] = 1; });
        outer.other(kFirstBotId).player.values[otherDBMsgID::daoyukey] = 2;
    });
    // 1 is what the inner request left. The 2 of the refused outer one is gone, and the inner
    // change was not undone along with it.
    EXPECT_EQ(botValue(), 1);
    // This time the bot is changed through a request on ann's account that succeeds, and the next
    // refusal must fall back to this 3 and not to the earlier 1.
    server->act(id, [](Call& call) { call.other(kFirstBotId).player.values[otherDBMsgID::daoyukey] = 3; });
    refused([](Call& call) { call.other(kFirstBotId).player.values.clear(); });
    EXPECT_EQ(botValue(), 3);
}

TEST_F(DevServer, ObeysOnlyAGameMastersCommands) {
    ann.ask(proto::request_cmdMsg{.cmd = "getGoods", .value1 = id, .value2 = g_resCfgId::diamond});
    EXPECT_EQ(ann.refusal(), "没有权限");
    // Looks at the flag alone; no command is sent for this account.
    EXPECT_TRUE(server->findAccount(kVeteranOpenid)->gm);
}

TEST_F(DevServer, ASecondLoginKicksTheFirst) {
    BarePlayer again(server.door());
    EXPECT_EQ(again.logIn("ann"), id);
    ann.listen();
    EXPECT_EQ(ann.received<proto::nty_kickoff>().at(0).errortype, KickReason::loggedInElsewhere);
    ann.ask(proto::request_time{TimeRequest::setClock});
    // The connection that was kicked gets no reply at all, not even an error.
    EXPECT_THAT(ann.receivedTypes(), IsEmpty());
    EXPECT_NE(again.logIn(""), id);
}

TEST_F(DevServer, ResumesOnlyForTheDeviceThatLoggedIn) {
    // Both parts have to fit: ann's id fails with another device, and her device fails with the id
    // 0. The pair that works comes last, so the refused attempts before it must not have spoiled
    // it.
    const struct {
        Int uid;
        const char* device;
        const char* answer;
    } cases[] = {{id, "stranger", "response_error"},
                 {kFirstBotId, "", "response_error"},
                 {0, "windos", "response_error"},
                 {id, "windos", "response_time"}};
    for (const auto& [uid, device, answer] : cases) {
        // The uid and the device travel with the connection itself, so this player asks without
        // logging in first.
        BarePlayer returning(server.door(), fmt::format("uid={}&deviceuid={}", uid, device));
        returning.ask(proto::request_time{TimeRequest::setClock});
        EXPECT_THAT(returning.receivedTypes(), ElementsAre(answer)) << uid << " on " << device;
    }
}

TEST_F(DevServer, HeartbeatTellsOfANewVersionAndOfAFrozenAccount) {
    EXPECT_EQ(heartbeat(), TimeAnswer::nothing);
    server->announceNewVersion();
    EXPECT_EQ(heartbeat(), TimeAnswer::outdated);
    server->freeze(id);
    // The result is dropped because freezing is told in another field, playerStatus, which the
    // next line reads from the same answer.
    heartbeat();
    EXPECT_EQ(ann.received<proto::response_time>().at(0).playerStatus, TimeAnswer::kFrozenPlayer);
}

TEST_F(DevServer, RollsTheDayOverAndCountsTimeAway) {
    using namespace g_TaskStatisticsType;
    // The 3 is part of the counter's key, as the lookup with dailyCounterKey below shows, not an
    // amount.
    server->act(id, [](Call& call) { call.countDaily(Daily_DaoyuReward, 3); });
    // A gap of ten seconds between requests does not count as time away.
    clock.advance(10);
    heartbeat();
    EXPECT_EQ(account().secondsAway, 0);

    clock.advance(kSecondsPerDay);
    heartbeat();
    const auto pushed = *ann.received<proto::response_taskInfo>().at(0).taskStatisticsInfo->taskStatisticsInfo;
    // The reset is sent as an explicit 0, so the counter must be present in the message and not
    // just left out.
    EXPECT_EQ(pushed.at(dailyCounterKey(Daily_DaoyuReward, 3)).num, 0);
    // The day of the first login and the day that has just begun make 2.
    EXPECT_EQ(account().player.lifetimeCount(Achivement_LoginDate), 2);
    // Just the long gap is counted; the ten seconds before it are not added.
    EXPECT_EQ(account().secondsAway, kSecondsPerDay);
}

TEST_F(DevServer, ATakenNameIsRefusedButStillAnswered) {
    ann.ask(proto::request_setName{.name = server->accounts().at(kFirstBotId).nickname});
    // Unlike the refused trade, which gets the error alone, a refused name gets its ordinary
    // answer after the error.
    EXPECT_THAT(ann.receivedTypes(), ElementsAre("response_error", "response_setName"));
    ann.ask(proto::request_setName{.name = "安"});
    EXPECT_EQ(account().nickname, "安");
}

TEST_F(DevServer, KeepsEverythingAcrossRestarts) {
    const storage::TemporaryDirectory folder;
    // Each run starts a new server on the same file, acts as the veteran and saves; the server is
    // gone when the run returns. What the next run sees has therefore come from the file. The
    // folder is declared first so that it outlives the runs.
    const auto run = [&](const std::function<void(Call&)>& action) {
        Server fresh(test::sampleTables(), clock, server.random,
                     {folder.path() / "accounts.db", storage::Database::Mode::ReadWrite});
        fresh.act(kVeteranId, action);
        fresh.save();
    };
    // Thirty digits are more than a 64-bit integer can hold or a double can keep exactly, so the
    // amount has to be stored as text or in another lossless form.
    const BigNum fortune = "123456789012345678901234567890";

    run([&](Call& call) {
        call.player.resources[g_resCfgId::coin] = fortune;
        // A negative key and an empty first slot both have to come back as they were.
        call.player.pets[-7] = {.id = -7, .skillMsg = {0, 87000101}};
        call.account.guide[40] = 1;
        // Fills each field of the tally: 3 trades, a share of 0.25 and, under key 5, two notes of
        // which the second is empty.
        call.state<Tally>() = {3, 0.25, {{5, {"a", ""}}}};
        call.world<Tally>().trades = 9;
    });
    // A run that never asks for a state must not lose it.
    run([](Call& call) { call.account.nickname = "老玩家"; });
    run([&](Call& call) {
        EXPECT_EQ(call.held(g_resCfgId::coin), fortune);
        EXPECT_EQ(call.player.pets.at(-7).skillMsg, (Slots{0, 87000101}));
        EXPECT_EQ(call.account.guide.at(40), 1);
        EXPECT_EQ(call.account.nickname, "老玩家");
        EXPECT_EQ(call.state<Tally>().share, 0.25);
        EXPECT_THAT(call.state<Tally>().notes.at(5), ElementsAre("a", ""));
        EXPECT_EQ(call.world<Tally>().trades, 9);
        // The veteran and the bots: loading the file again must not add a second set of bots.
        EXPECT_EQ(std::ssize(call.accounts()), 1 + kBotCount);
    });
}

}  // namespace
}  // namespace lair::devserver
