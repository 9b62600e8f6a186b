// Area: connection
#include "app/msg/WebSocket.h"

#include "app/msg/ResponseTags.h"
#include "app/msg/svSendMsgControl.h"
#include "config/GameDataMgr.h"
#include "platform/host/SimulatedHost.h"
#include "proto/req_login.h"
#include "proto/request_getBagMsg.h"
#include "proto/request_taskInfo.h"
#include "proto/response_cmdMsg.h"
#include "support/ScriptedServer.h"

namespace lair::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks how the connection opens its socket on demand, queues requests until it is open, and
// treats incoming frames. Sending is what starts a connection; the queue goes out on a later
// frame, and the scripted sockets record the addresses tried and the frames sent. The tests give
// bag requests different numbers, so that bagCodes can tell which of them were dropped and in what
// order the others left. Later tests feed answers back and follow them to the callback that was
// registered with the request.
struct Connection : ScriptedServerTest {
    void sendBag(Int code) { app().g_svSendMsgControl->request_getBagMsg(code); }

    std::vector<Int> bagCodes() {
        std::vector<Int> codes;
        for (const auto& request : rig.sockets().sent<proto::request_getBagMsg>()) codes.push_back(*request.nType);
        return codes;
    }
};

TEST_F(Connection, AddressNamesTheUserExceptForALogin) {
    app().g_GameDataMgr->userid = 2001;
    sendBag(1);
    // The address is built when a socket opens, so the first one has to be closed before the login
    // can produce a second. That one carries uid=0 although userid is still 2001.
    app().connection->Close();
    app().connection->sendWsSocketData(proto::req_login{});

    EXPECT_THAT(rig.sockets().urls,
                ElementsAre(testing::StartsWith("ws://server:1/1.0/websocket?uid=2001&deviceuid=windos&appVer="),
                            HasSubstr("?uid=0&")));
}

TEST_F(Connection, EscapesOnlyWhatWouldBreakTheAddress) {
    rig.settings.platform = "ios";
    rig.host().device.id = "a b&c#d\r\n好+/=%:";
    sendBag(1);
    // Space, ampersand, hash, carriage return and line feed are escaped, and the Chinese character
    // becomes its three UTF-8 bytes. Plus, slash, equals, percent and colon stay as they are.
    EXPECT_THAT(rig.sockets().urls.at(0), HasSubstr("&deviceuid=a%20b%26c%23d%0D%0A%E5%A5%BD+/=%:&appVer="));
}

TEST_F(Connection, WhileConnectingARepeatedTypeIsDropped) {
    sendBag(1);
    sendBag(2);
    app().g_svSendMsgControl->request_getPetMsg();
    // 2 is dropped because a bag request was queued just before it. 3 is accepted since the pet
    // request now lies between, so only the last queued type is compared. Once the frame has
    // opened the socket, 4 and 5 both go out.
    sendBag(3);
    player.frame();
    sendBag(4);
    sendBag(5);
    EXPECT_THAT(bagCodes(), ElementsAre(1, 3, 4, 5));
}

TEST_F(Connection, AFailureDropsTheQueueAndClosingKeepsIt) {
    // The address is refused during the call itself, so bConnecting is already false and request 1
    // is gone.
    app().g_GameDataMgr->SvrIp = "no such address";
    sendBag(1);
    EXPECT_FALSE(app().connection->bConnecting());

    app().g_GameDataMgr->SvrIp = "server:1";
    // Without a server the attempt fails on the next frame, which loses request 2.
    const auto server = std::exchange(rig.sockets().server, nullptr);
    sendBag(2);
    player.frame();

    rig.sockets().server = server;
    sendBag(3);
    // Closing during the attempt keeps 3 in the queue. 4 is of the same type but is not dropped,
    // as no attempt is running any more; it opens a new socket and both leave in order.
    app().connection->Close();
    sendBag(4);
    player.frame();
    EXPECT_THAT(bagCodes(), ElementsAre(3, 4));
    EXPECT_THAT(player.toasts(), IsEmpty());
}

TEST_F(Connection, ALostSocketIsReportedAndOnlyTheNextSendReconnects) {
    connect();
    app().g_GameDataMgr->loginSucc = true;
    peer->close();
    player.wait(30);
    EXPECT_TRUE(player.sawToast("网络异常,重连中..."));
    // Thirty seconds bring the toast but no second address: the connection waits for the next
    // send.
    EXPECT_EQ(rig.sockets().urls.size(), 1);

    sendBag(1);
    player.frame();
    EXPECT_THAT(bagCodes(), ElementsAre(1));
}

TEST_F(Connection, AfterAKickOnlyALoginConnects) {
    app().g_GameDataMgr->KickoffType = true;
    // The request opens no socket but stays queued, and it leaves ahead of the login that finally
    // connects.
    sendBag(1);
    EXPECT_THAT(rig.sockets().urls, IsEmpty());
    app().connection->sendWsSocketData(proto::req_login{});
    player.frame();
    EXPECT_THAT(typesOf(rig.sockets().frames), ElementsAre("request_getBagMsg", "req_login"));
}

TEST_F(Connection, GoesOnAfterFramesThatItCannotUse) {
    std::optional<std::string> heard;
    app().g_svSendMsgControl->request_cmdMsg(GmCommand::getName, 7, {}, {},
                                             [&](auto name) { heard = std::move(name); });
    // The request opens the connection, and the peer used below exists only after a frame.
    player.frame();
    for (const std::string frame : {"00A", "0", "00d", "024", "005\xff"}) peer->send(frame);
    // The braces and percent sign must reach the callback unchanged, so the text may not be
    // treated as a format on its way.
    arrive(proto::response_cmdMsg{.value2 = "{}%s"});

    EXPECT_EQ(heard, "{}%s");
    EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr("cut short")));
    EXPECT_TRUE(rig.logged("wsS2CMessage protoname is not exist! 00A"));
    EXPECT_TRUE(rig.logged("wsS2CMessage func is not exist! reserved"));
}

TEST_F(Connection, TheLatestRequestOfAKindOwnsTheNextAnswer) {
    std::vector<int> ran;
    const auto ask = [&](int caller) {
        app().g_svSendMsgControl->request_cmdMsg(GmCommand::exp, {}, {}, {},
                                                 [&, caller](const auto&) { ran.push_back(caller); });
    };
    // The second request replaces the first one's callback. The first answer runs 2 and uses it
    // up, so the second answer runs nothing.
    ask(1);
    ask(2);
    arrive(proto::response_cmdMsg{});
    arrive(proto::response_cmdMsg{});
    ask(3);
    // A request without a callback also replaces the waiting one, so 3 is never called.
    app().g_svSendMsgControl->request_cmdMsg(GmCommand::exp);
    arrive(proto::response_cmdMsg{});
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(Connection, TaskRequestTakesItsArgumentsOutOfWireOrder) {
    // The second argument, 7, goes out as renwuID and the third, 9, as taskid. Three different
    // numbers make a swap visible.
    app().g_svSendMsgControl->request_taskInfo(1, 7, 9);
    player.frame();
    EXPECT_EQ(describe(rig.sockets().sent<proto::request_taskInfo>().at(0)), "{itype=1, taskid=9, renwuID=7}");
}

}  // namespace
}  // namespace lair::test
