// Area: connection
#include "app/common/ServerClock.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/gData/tbMsg/mailMsg.h"
#include "app/gData/tbMsg/newGuideMsg.h"
#include "app/init/Client.h"
#include "app/msg/svSendMsgControl.h"
#include "app/serverContorl/AnswerListeners.h"
#include "config/Cfg.h"
#include "platform/host/SimulatedHost.h"
#include "platform/storage/KeyValueStore.h"
#include "proto/nty_kickoff.h"
#include "proto/response_error.h"
#include "proto/response_mial.h"
#include "proto/response_msgString.h"
#include "proto/response_newGuide.h"
#include "proto/response_setName.h"
#include "proto/response_time.h"
#include "public/define/AnswerCodes.h"
#include "public/define/Vocabulary.h"
#include "support/FakeHttpClient.h"
#include "support/ScriptedServer.h"

namespace lair::test {
namespace {

using testing::ElementsAre;

// Plays server answers into a running client and checks their effect on toasts, the clock, the
// player's values, mail and guide progress. Answers arrive through the scripted peer and are
// handled on a frame. Some of them end the game, which removes the application layer; leftTheGame
// therefore runs a frame before it looks. Once the layer is gone, the tests read what outlives it
// through the process.
struct ConnectionAnswers : ScriptedServerTest {
    svSendMsgControl& send() { return *app().g_svSendMsgControl; }

    bool leftTheGame() {
        player.frame();
        return rig.client().applicationLayer() == nullptr;
    }
};

TEST_F(ConnectionAnswers, AnErrorShowsTheTextThatItsCodeChooses) {
    constexpr Int kKnown = 1240;
    const struct {
        std::optional<Int> status;
        std::optional<Int> code;
        // An empty set stands for an answer that must not raise a toast.
        std::set<std::string> toasts;
    } cases[] = {{0, ErrorCode::toast, {"不行 {} %s"}},
                 {-1, kKnown, {std::string(*g_serverText(kKnown))}},
                 {-1, 987654, {"不行 {} %s"}},
                 {-1, {}, {"不行 {} %s"}},
                 {0, 987654, {}},
                 {-1, ErrorCode::phonesOnly, {}},
                 {-1, ErrorCode::notice, {}}};
    // An unknown code falls back on the server's words when status is -1, as does an answer
    // without a code, but stays silent when status is 0. Braces and %s come through unformatted.
    // Toasts are forgotten before each round so that one case cannot satisfy the next.
    for (const auto& [status, code, toasts] : cases) {
        player.forgetToasts();
        arrive(proto::response_error{status, "不行 {} %s", code});
        EXPECT_EQ(player.toasts(), toasts) << code.value_or(0);
    }
    // The notice case raised no toast, so its text is looked for on the screen and given time to
    // appear.
    player.waitUntil([&] { return player.seesText("不行"); });

    // Comes last because it ends the game, and the earlier cases need the layer.
    arrive(proto::response_error{.errorTiShi = ErrorCode::noPlayer});
    EXPECT_TRUE(leftTheGame());
}

TEST_F(ConnectionAnswers, TheLogIsUploadedOnceForEachReason) {
    // An upload needs a phone platform, a server root and the name of the current log, so the
    // three are set before the answers arrive.
    rig.settings.platform = "android";
    app().g_GameDataMgr->rootSvrIp = "http://server:1/";
    rig.store().setString("curLogFile", rig.host().logFileName());
    for (const char* reason : {"a", "a", "b"}) {
        arrive(proto::response_error{.szerror = reason, .errorTiShi = ErrorCode::uploadLog});
    }
    // Reasons a, a, b give two uploads, because the repeated a is ignored.
    EXPECT_EQ(rig.http().count("uploadfile"), 2);
    EXPECT_FALSE(app().g_Cfg->Debug);
}

TEST_F(ConnectionAnswers, TimeSetsTheClockUnlessTheAccountIsFrozen) {
    int entries = 0;
    const auto ask = [&] { send().request_time([&](auto) { ++entries; }, TimeRequest::enterGame); };
    ask();
    arrive(proto::response_time{.status = TimeAnswer::setClock, .nValue = 500, .gVersion = 7});
    ask();
    // The frozen account changes nothing that the first answer set: the clock stays at 500 instead
    // of taking 900, and the callback passed to the second request does not run, which leaves
    // entries at 1.
    arrive(proto::response_time{TimeAnswer::setClock, "已冻结", 900, TimeAnswer::kFrozenPlayer});

    EXPECT_EQ(entries, 1);
    EXPECT_EQ(app().serverClock->g_getCursvTime(), 500);
    EXPECT_EQ(app().g_GameDataMgr->curGVersion, 7);
    player.wait(1);
    EXPECT_TRUE(player.seesText("已冻结"));
    // The game ends only after the player has confirmed the message.
    player.pressText("确定");
    EXPECT_TRUE(leftTheGame());
}

TEST_F(ConnectionAnswers, OnlyARealKickEndsTheGameAndLateAnswersAreDropped) {
    // Arrives before loginSucc is set, so even this reason only shows its text.
    arrive(proto::nty_kickoff{KickReason::loggedInElsewhere, "尚未登录"});
    app().g_GameDataMgr->loginSucc = true;
    arrive(proto::nty_kickoff{KickReason::shutdownSoon, "即将维护"});
    // The toasts come as a sorted set, so the order here is that of the characters and not of
    // arrival.
    EXPECT_THAT(player.toasts(), ElementsAre("即将维护", "尚未登录"));
    EXPECT_FALSE(leftTheGame());

    player.forgetToasts();
    // Sent without a frame in between, so the kick and the new name are handled together. The kick
    // comes first and the name behind it must be ignored, which the empty nickname shows.
    peer->send(proto::frameOf(proto::nty_kickoff{KickReason::loggedInElsewhere, "别处登录"}));
    arrive(proto::response_setName{.status = Status::ok, .name = "太迟"});
    EXPECT_TRUE(leftTheGame());
    EXPECT_TRUE(rig.process().g_GameDataMgr->KickoffType);
    EXPECT_EQ(rig.process().g_GameDataMgr->nickname, "");
    EXPECT_THAT(player.toasts(), testing::IsEmpty());
}

TEST_F(ConnectionAnswers, StoredValuesChangeOneAtATime) {
    using Push = proto::response_msgString;
    arrive(Push{.status = ValueAnswer::otherValue, .otherInfo = {{1, 10}}});
    arrive(Push{.status = ValueAnswer::otherValue, .otherInfo = {{2, 20}}});
    // Names key 1 in value and brings no otherInfo. Key 1 is gone afterwards, while key 2 keeps
    // its 20.
    arrive(Push{.status = ValueAnswer::otherValue, .value = 1});
    arrive(Push{.status = ValueAnswer::integerList, .tbInteger = {{3, {{4, 5}}}}});
    arrive(Push{.status = ValueAnswer::text, .otherStrInfo = {{2, "99"}}});
    // Pushes that carry a status but no data must leave the stored values as they are.
    for (const Int status : {ValueAnswer::otherValue, ValueAnswer::integerList, ValueAnswer::text})
        arrive(Push{status});

    EXPECT_EQ(app().player->values, (Keyed<Int>{{2, 20}}));
    EXPECT_EQ(app().player->list(3), (Slots{4, 5}));
    EXPECT_EQ(app().g_baseMsg->getOtherStr(2), "99");
}

TEST_F(ConnectionAnswers, ARefusedMailClaimIsUndoneAndDropsItsCallback) {
    proto::response_mial batch{.status = MailAnswer::loginBatch, .count = 1};
    batch.tbMailInfo.emplace()[8].id = 8;
    arrive(batch);
    int claims = 0;
    // Claiming changes the mail before the server has agreed, which is why a refusal has something
    // to undo. Nothing below would mean much if the claim had not begun, hence the assertion.
    ASSERT_TRUE(app().g_mailMsg->beginClaim(8));
    send().request_mail(MailRequest::claim, 8, [&] { ++claims; });
    arrive(proto::response_mial{MailAnswer::refused, "背包已满"});
    // An ordinary later answer would run the claim's callback if the refusal had left it waiting.
    arrive(proto::response_mial{.status = MailAnswer::list});

    EXPECT_EQ(claims, 0);
    EXPECT_EQ(app().g_mailMsg->getTbMailMsg(8)->status, mailInfo::kUnread);
    EXPECT_THAT(player.toasts(), ElementsAre("有未读邮件", "背包已满"));
}

TEST_F(ConnectionAnswers, ARefusalUndoesItsOwnClaimAfterAnotherWentUnanswered) {
    mailMsg& mailbox = *app().g_mailMsg;
    proto::response_mial list{.status = MailAnswer::list};
    auto& mail = list.tbMailInfo.emplace();
    for (const Int id : {1, 2, 3}) mail[id].id = id;
    arrive(list);
    for (const Int id : {1, 2, 3}) mailbox.beginClaim(id);
    // Three claims are open and mail 1 never gets an answer. This one settles mail 2, so the
    // refusal after it belongs to mail 3. Undoing the oldest open claim instead would reset mail 1
    // and leave mail 3 as claimed.
    arrive(proto::response_mial{.status = MailAnswer::claimed, .count = 2});
    arrive(proto::response_mial{MailAnswer::refused, "背包已满"});

    EXPECT_EQ(mailbox.getTbMailMsg(2)->status, mailInfo::kRead);
    EXPECT_EQ(mailbox.getTbMailMsg(3)->status, mailInfo::kUnread);
}

TEST_F(ConnectionAnswers, AFinishedGuideGroupCountsBeforeTheServerSaysSo) {
    proto::response_newGuide all{.status = Status::ok};
    all.newGuideInfo.emplace()[1] = {1, newGuideMsg::kFinished};
    arrive(all);
    // Group 2 counts as finished as soon as the request is sent, with no answer played in.
    // Claiming a reward for 301 records nothing.
    send().request_newGuide(2, GuideRequest::finishGroup);
    send().request_newGuide(301, GuideRequest::claimReward);

    EXPECT_EQ(app().g_newGuideMsg->getTbGuide(1), newGuideMsg::kFinished);
    EXPECT_EQ(app().g_newGuideMsg->getTbGuide(2), newGuideMsg::kFinished);
    EXPECT_EQ(app().g_newGuideMsg->getTbGuide(301), std::nullopt);
}

TEST_F(ConnectionAnswers, AListenerOfAClosedWindowIsPassedOver) {
    AnswerListeners listeners(app());
    std::vector<std::string> heard;
    for (const char* registrant : {"B_Pet", "someone"}) {
        // Both registrants listen for the same answer. The one registered under the name of a
        // window that is not open is skipped, and the other is still called. The name is captured
        // by value, since the loop variable is gone when the answer comes.
        listeners.setRegisterSvSpon<proto::response_time>(registrant,
                                                          [&, registrant](auto&) { heard.push_back(registrant); });
    }
    listeners.getRegisterSvSpon(proto::response_time{});
    EXPECT_THAT(heard, ElementsAre("someone"));
}

}  // namespace
}  // namespace lair::test
