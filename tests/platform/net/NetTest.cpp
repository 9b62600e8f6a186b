// Area: platform
#include <gmock/gmock.h>

#include <chrono>

#include "platform/core/Errors.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/Url.h"
#include "platform/net/WebServer.h"
#include "platform/net/WebSocketFactory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "support/Loopback.h"

namespace lair::net {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

/// A client and a server on real sockets. The server echoes messages, and answers HTTP with `response`.
class Net : public ::testing::Test {
protected:
    void pollUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            server.poll(0.001);
            http.poll();
            sockets.poll();
        }
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.send(std::move(request), owner, [&](const HttpResponse& got) { answer = got; });
        pollUntil([&] { return answer.has_value(); });
        return answer.value_or(HttpResponse{});
    }

    std::unique_ptr<Socket> connect(const std::string& url) {
        return sockets.connect(
            url, {[this] { heard.push_back("open"); }, [this](const auto& bytes) { heard.push_back(bytes); },
                  [this] { heard.push_back("close"); }, [this](const auto&) { heard.push_back("error"); }});
    }

    SocketEvents accept(const std::string& asked, std::unique_ptr<Socket> socket) {
        target = asked;
        peer = std::move(socket);
        return {.onMessage = [this](const std::string& bytes) { peer->send(bytes); },
                .onClose = [this] { peer.reset(); }};
    }

    const std::string host = test::ownLoopbackAddress();
    const std::string address = host + ":8200";
    ErrorTrap errors;
    WebRequest request;
    WebResponse response;
    std::string target;
    std::unique_ptr<Socket> peer;
    std::vector<std::string> heard;
    WebServer server{
        host,
        {8200},
        errors,
        [this](const WebRequest& got) { return request = got, response; },
        [this](const std::string& asked, std::unique_ptr<Socket> socket) { return accept(asked, std::move(socket)); }};
    CurlHttpClient http{errors};
    WebSocketFactory sockets{errors};
    Lifetime owner;
};

TEST_F(Net, AnyBytesCrossASocketWholeAndInOrder) {
    const std::string binary = "00a\0\xff\xfe"s;
    const std::string large(3 << 20, '\x80');
    const std::string device = "a&b 中" + std::string(1500, 'x');
    const auto socket = connect("ws://" + address + "/1.0/websocket?uid=7&deviceuid=" + percentEncode(device) + "&v=1");
    for (const auto& message : {binary, large, "last"s}) socket->send(message);
    pollUntil([&] { return heard.size() == 4; });
    EXPECT_TRUE(heard == std::vector({"open"s, binary, large, "last"s}));
    EXPECT_EQ(pathOf(target), "/1.0/websocket");
    EXPECT_EQ(queryOf(target)["deviceuid"], device);
    EXPECT_EQ(queryOf(target)["v"], "1");

    heard.clear();
    peer->send("goodbye");
    peer->close();
    pollUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("goodbye", "close"));
}

TEST_F(Net, ASocketMayGoFromInsideItsOwnEvent) {
    std::unique_ptr<Socket> socket;
    socket = sockets.connect("ws://" + address, {.onMessage = [&](const std::string& bytes) {
                                 heard.push_back(bytes);
                                 socket.reset();
                             }});
    socket->send("first");
    socket->send("second");
    pollUntil([&] { return !socket && !peer; });
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Net, FailuresAreReported) {
    EXPECT_EQ(connect("http://" + address), nullptr);
    const auto socket = connect("ws://" + host + ":8201/");
    pollUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_FALSE(fetch({.url = "http://" + host + ":8201/"}).answered());
    EXPECT_FALSE(fetch({.url = "file:///etc/passwd"}).answered());
    EXPECT_THROW(WebServer(host, {8200}, errors, nullptr, nullptr), std::runtime_error);
}

TEST_F(Net, AFormArrivesFieldByField) {
    response = {404, "no"};
    const std::string content = std::string(200'000, 'x') + "\r\n--\0"s;
    const auto answer =
        fetch({.url = "http://" + address + "/up", .form = {{"file", content, "a.log"}, {"op", "upload"}}});
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.body, "no");
    EXPECT_EQ(request.path, "/up");
    ASSERT_EQ(request.form.size(), 2);
    EXPECT_TRUE(request.form[0].value == content);
    EXPECT_EQ(request.form[0].fileName, "a.log");
    EXPECT_EQ(request.form[1].value, "upload");
}

TEST_F(Net, OnlyAWholeDownloadLeavesAFile) {
    const storage::TemporaryDirectory folder;
    response.body.assign(2 << 20, 'x');
    Int received = 0;
    const HttpRequest download{.url = "http://" + address + "/a",
                               .saveTo = folder / "a",
                               .onProgress = [&](Int count, Int) { received = count; }};
    EXPECT_TRUE(fetch(download).ok());
    EXPECT_EQ(received, 2 << 20);
    EXPECT_TRUE(storage::readFile(download.saveTo) == response.body);

    response.cutAfter = 1000;
    EXPECT_EQ(fetch(download).failure, HttpResponse::Failure::Network);
    EXPECT_FALSE(std::filesystem::exists(download.saveTo));

    http.send(download, owner, [](const HttpResponse&) { FAIL() << "cancelled"; });
    owner.end();
    http.poll();
    EXPECT_FALSE(std::filesystem::exists(download.saveTo));
}

}  // namespace
}  // namespace lair::net
