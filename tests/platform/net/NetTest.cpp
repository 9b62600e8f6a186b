// Area: platform
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/net/SocketHub.h"
#include "platform/net/Url.h"
#include "platform/net/WebHttpClient.h"
#include "platform/net/WebServer.h"
#include "platform/net/WebSocketFactory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"
#include "support/Loopback.h"

namespace lair::net {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

/// A server that sends back the bytes that it is given for each path, and so the shapes of answer that the web server
/// never sends. A path that it has no bytes for is never answered.
class RawServer {
public:
    // The listener is already open here, because its member initialiser runs before this body. It
    // is non-blocking, so poll() can ask for connections without waiting for one.
    RawServer(const std::string& host, int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        const int yes = 1;
        // The fixture is built anew for each test and binds the same port again. Without this
        // option, connections of the test before that still linger in the kernel could make bind
        // fail.
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 8) != 0) {
            throw std::runtime_error("no port for the raw server");
        }
    }
    ~RawServer() {
        // Holds just the descriptors that are still open: poll() erases a peer as soon as answer()
        // has closed it, so none is closed twice.
        for (const auto& [peer, request] : peers_) close(peer);
        close(listener_);
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    // Maps a path, as it stands in the request line, to the raw bytes of its answer, status line
    // and headers included.
    std::map<std::string, std::string> replies;
    // Counts requests whose headers came in full, also those that get no reply.
    int requests = 0;

    // Never blocks, so that pollUntil() can drive this server, the web server and the clients in
    // turns on one thread.
    void poll() {
        // accept4 gives -1 once no connection is waiting, which ends the loop. Indexing the map is
        // enough to start an empty request buffer for the new peer.
        for (int peer; (peer = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) peers_[peer];
        for (auto peer = peers_.begin(); peer != peers_.end();) {
            // erase returns the iterator after the removed peer, so the loop header must not
            // advance by itself.
            peer = answer(peer->first, peer->second) ? peers_.erase(peer) : std::next(peer);
        }
    }

private:
    /// Tells whether the connection is over.
    bool answer(int peer, std::string& request) {
        char bytes[4096];
        // Both the end of the stream (0) and having nothing to read yet (-1) end this loop. What
        // has come so far stays in the buffer for the next poll.
        for (ssize_t count; (count = read(peer, bytes, sizeof bytes)) > 0;) request.append(bytes, count);
        // An empty line ends the headers. Until it has come, the request may be in pieces and its
        // path incomplete.
        if (request.empty() || request.find("\r\n\r\n") == std::string::npos) return false;
        // The path lies between the first two spaces. In "GET /loop HTTP/1.1" start is 4 and the
        // next space is at 9, so the five characters "/loop" are looked up.
        const std::size_t start = request.find(' ') + 1;
        const auto reply = replies.find(request.substr(start, request.find(' ', start) - start));
        // Whatever else comes is not read.
        request.clear();
        ++requests;
        // The connection stays open in silence, so that a client can run into its own time limit.
        if (reply == replies.end()) return false;
        EXPECT_EQ(write(peer, reply->second.data(), reply->second.size()), std::ssize(reply->second));
        // Closing is part of the answer: it ends a body that has no stated length, and it cuts
        // short one that promised more.
        close(peer);
        return true;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::map<int, std::string> peers_;
};

/// A client and a server on real sockets. The server echoes messages, and answers HTTP with `response`.
class Net : public ::testing::Test {
protected:
    // Drives both servers and both clients until the condition holds. The assertion leaves just
    // this function when 20 seconds are over, so a test goes on after it and has to cope with a
    // condition that never came true.
    void pollUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            // Lets the web server wait for up to a millisecond, which keeps the loop from spinning
            // at full speed.
            server.poll(0.001);
            raw.poll();
            http.poll();
            sockets.poll();
        }
    }

    // Makes the asynchronous client look synchronous. If the deadline passes without an answer,
    // the caller gets a default response, and its own expectations are still evaluated.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        http.send(std::move(request), owner, [&](const HttpResponse& got) { answer = got; });
        pollUntil([&] { return answer.has_value(); });
        return answer.value_or(HttpResponse{});
    }

    // Writes every event into `heard`, messages as their bytes and the others as a word, so that a
    // test can check the order across kinds. The result is null for an address that is refused
    // outright.
    std::unique_ptr<Socket> connect(const std::string& url) {
        return sockets.connect(
            url, {[this] { heard.push_back("open"); }, [this](const auto& bytes) { heard.push_back(bytes); },
                  [this] { heard.push_back("close"); }, [this](const auto&) { heard.push_back("error"); }});
    }

    // Keeps the server's end of the connection in `peer`, since the server hands over its
    // ownership. There is room for one: a second connection would replace the first.
    SocketEvents accept(const std::string& asked, std::unique_ptr<Socket> socket) {
        target = asked;
        peer = std::move(socket);
        return {.onMessage =
                    [this](const std::string& bytes) {
                        peer->send(bytes);
                        // The echo has been sent before this runs. The function is taken out of
                        // the member before it is called, so a message that arrives during the
                        // call can't start it again.
                        if (whileAnswering) std::exchange(whileAnswering, nullptr)();
                    },
                .onClose = [this] { peer.reset(); }};
    }

    // Members are initialised in the order of their declaration, so the host has to stand before
    // the address and the servers that are made from it.
    const std::string host = test::ownLoopbackAddress();
    const std::string address = host + ":8200";
    ErrorTrap errors;
    WebRequest request;
    WebResponse response;
    std::string target;
    std::unique_ptr<Socket> peer;
    std::vector<std::string> heard;
    /// Runs once, while the server hands on a message.
    std::function<void()> whileAnswering;
    // Declared after the members that its callbacks use, so it is destroyed before them. The HTTP
    // callback stores the request and then, after the comma, returns whatever `response` holds at
    // that moment; a test may change it between requests.
    WebServer server{
        host,
        {8200},
        errors,
        [this](const WebRequest& got) { return request = got, response; },
        [this](const std::string& asked, std::unique_ptr<Socket> socket) { return accept(asked, std::move(socket)); }};
    RawServer raw{host, 8202};
    const std::string rawAddress = "http://" + host + ":8202";
    // The HTTP client and the web sockets share this hub. It is declared before both and so is
    // destroyed after them.
    SocketHub hub{errors};
    WebHttpClient http{hub};
    WebSocketFactory sockets{hub};
    // Declared last and so the first to go when the fixture is torn down, which ends the callbacks
    // that were sent with it before the clients are destroyed.
    Lifetime owner;
};

TEST_F(Net, AnyBytesCrossASocketWholeAndInOrder) {
    // The s suffix keeps the zero byte: the string is 6 bytes long, where a plain literal would
    // end after "00a". Its last two bytes can't occur in UTF-8.
    const std::string binary = "00a\0\xff\xfe"s;
    const std::string large(3 << 20, '\x80');
    // The ampersand would split the query if it were not encoded, and the space and the Chinese
    // character may not stand in a URL as they are. The long tail makes for a long request line.
    const std::string device = "a&b 中" + std::string(1500, 'x');
    const auto socket = connect("ws://" + address + "/1.0/websocket?uid=7&deviceuid=" + percentEncode(device) + "&v=1");
    // Sent before anything has been polled, so the messages have to wait until the connection is
    // open.
    for (const auto& message : {binary, large, "last"s}) socket->send(message);
    pollUntil([&] { return heard.size() == 4; });
    // A plain comparison, because EXPECT_EQ would print the 3 MiB message on a failure.
    EXPECT_TRUE(heard == std::vector({"open"s, binary, large, "last"s}));
    EXPECT_EQ(pathOf(target), "/1.0/websocket");
    EXPECT_EQ(queryOf(target)["deviceuid"], device);
    EXPECT_EQ(queryOf(target)["v"], "1");

    heard.clear();
    peer->send("goodbye");
    // Closing directly after sending must not overtake the message: "goodbye" has to be heard
    // before "close".
    peer->close();
    pollUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("goodbye", "close"));
}

TEST_F(Net, ASocketMayGoFromInsideItsOwnEvent) {
    std::unique_ptr<Socket> socket;
    // No other handler is given, so opening and closing also have to work with empty ones.
    socket = sockets.connect("ws://" + address, {.onMessage = [&](const std::string& bytes) {
                                 heard.push_back(bytes);
                                 // Destroys the socket while its own handler is running. The echo
                                 // of the second message must then reach nobody.
                                 socket.reset();
                             }});
    socket->send("first");
    socket->send("second");
    // `peer` is reset by the server's close event, so this also waits until the server has noticed
    // that the client is gone.
    pollUntil([&] { return !socket && !peer; });
    EXPECT_THAT(heard, ElementsAre("first"));
}

// The second message reaches the server while it sends its answer to the first, at the end of a poll.
TEST_F(Net, AServerTakesAtOnceWhatCameWhileItsAnswersWentOut) {
    const auto socket = connect("ws://" + address);
    socket->send("first");
    whileAnswering = [&] {
        socket->send("second");
        // Pushes the second message out while the server is still inside its handler for the
        // first.
        hub.service(0);
    };
    pollUntil([&] { return heard.size() == 2; });
    const auto start = std::chrono::steady_clock::now();
    // May wait for 10 seconds. If the server slept although the second message was already there,
    // the whole wait would pass, so less than 5 seconds tells the two apart.
    server.poll(10);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    pollUntil([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, ElementsAre("open", "first", "second"));
}

TEST_F(Net, FailuresAreReported) {
    // The wrong scheme gives null at once and raises no event, as the single "error" below shows.
    EXPECT_EQ(connect("http://" + address), nullptr);
    // Nothing listens on this port, so the socket is made first and the failure comes later as an
    // event.
    const auto socket = connect("ws://" + host + ":8201/");
    pollUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_FALSE(fetch({.url = "http://" + host + ":8201/"}).answered());
    EXPECT_FALSE(fetch({.url = "file:///etc/passwd"}).answered());
    // The port speaks plain HTTP, so no TLS handshake can succeed there.
    EXPECT_FALSE(fetch({.url = "https://" + address + "/"}).answered());
    // The fixture's own server already holds port 8200.
    EXPECT_THROW(WebServer(host, {8200}, errors, nullptr, nullptr), std::runtime_error);
}

TEST_F(Net, AFormArrivesFieldByField) {
    response = {404, "no"};
    // The tail looks like the start of a multipart boundary and ends in a zero byte. A parser that
    // stopped at either would lose part of the 200,005 bytes.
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

    // The file of the first download is still there. When the second breaks off, neither that old
    // file nor the first 1000 bytes may remain.
    response.cutAfter = 1000;
    EXPECT_EQ(fetch(download).failure, HttpResponse::Failure::Network);
    EXPECT_FALSE(std::filesystem::exists(download.saveTo));

    http.send(download, owner, [](const HttpResponse&) { FAIL() << "cancelled"; });
    // Ends the owner while the request is under way. The next poll has to drop the download
    // without running the callback, which would fail the test.
    owner.end();
    http.poll();
    EXPECT_FALSE(std::filesystem::exists(download.saveTo));
}

TEST_F(Net, AnswersOfEveryShapeArriveWhole) {
    response.body = "from the web server";
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n";
    // The relative targets resolve against the folder of the redirecting path: "chunked" from
    // /near/by and "../chunked" from /near/far/up both lead to /near/chunked. The 307 has a body
    // of its own, "not", which must not end up in the final answer.
    raw.replies = {
        {"/chunked", chunked},
        {"/near/chunked", chunked},
        {"/to-the-end", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nuntil the close"},
        {"/elsewhere", "HTTP/1.1 302 Found\r\nLocation: http://" + address + "/a\r\nContent-Length: 0\r\n\r\n"},
        {"/near/by", "HTTP/1.1 307 Moved\r\nLocation: chunked\r\nContent-Length: 3\r\n\r\nnot"},
        {"/near/far/up", "HTTP/1.1 302 Found\r\nLocation: ../chunked\r\nContent-Length: 0\r\n\r\n"},
        {"/netpath",
         "HTTP/1.1 302 Found\r\nLocation: //" + rawAddress.substr(7) + "/chunked\r\nContent-Length: 0\r\n\r\n"},
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/chunked", "hello world"}, {"/to-the-end", "until the close"}, {"/elsewhere", "from the web server"},
        {"/near/by", "hello world"}, {"/near/far/up", "hello world"},    {"/netpath", "hello world"}};
    for (const auto& [path, body] : cases) {
        const auto answer = fetch({.url = rawAddress + path, .post = true});
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.body, body) << path;
    }
    // The last request that the web server saw is the one redirected from /elsewhere, which was
    // sent as a POST.
    EXPECT_FALSE(request.post) << "a 302 turns a POST into a GET";
    EXPECT_THAT(fetch({.url = rawAddress + "/chunked"}).headers, ::testing::HasSubstr("transfer-encoding: chunked"));
}

TEST_F(Net, AnAnswerCutShortOrEndlessFails) {
    // The first promises a chunk of 5 bytes and sends 3, the second promises 10 and sends 3. Both
    // then end with the connection, which must not pass for the end of the body.
    raw.replies = {
        {"/cut-chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel"},
        {"/cut-length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
        {"/loop", "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n"},
    };
    for (const std::string path : {"/cut-chunk", "/cut-length"}) {
        EXPECT_EQ(fetch({.url = rawAddress + path}).failure, HttpResponse::Failure::Network) << path;
    }
    // The two requests above were counted too.
    raw.requests = 0;
    EXPECT_EQ(fetch({.url = rawAddress + "/loop"}).failure, HttpResponse::Failure::Network);
    EXPECT_EQ(raw.requests, 6) << "the first request and five redirects";

    const auto start = std::chrono::steady_clock::now();
    // The raw server has no bytes for this path, so nothing but the total time limit can end the
    // request.
    EXPECT_EQ(fetch({.url = rawAddress + "/silent", .totalTimeout = 0.2}).failure, HttpResponse::Failure::Network);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// A frame that takes longer than the time to connect is the program's own delay, not the network's; a server that
// never takes the connection is.
TEST_F(Net, OnlyAConnectionThatTakesTooLongTimesOut) {
    std::optional<HttpResponse> answer;
    http.send({.url = "http://" + address + "/", .connectTimeout = 0.2}, owner,
              [&](const HttpResponse& got) { answer = got; });
    // Nobody polls for longer than the connect limit of 0.2 seconds. The kernel completes the
    // connection meanwhile, since the web server is listening, and so the request must not count
    // as timed out.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    pollUntil([&] { return answer.has_value(); });
    EXPECT_TRUE(answer->answered());

    // A listener whose queue is full drops the next connection's opening packet, so that the connection never forms.
    sockaddr_in full{.sin_family = AF_INET, .sin_port = htons(8203), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, host.c_str(), &full.sin_addr);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&full), sizeof full), 0);
    // Nothing ever accepts from this listener, so what enters its queue stays there.
    ASSERT_EQ(listen(listener, 0), 0);
    std::vector<int> fillers;
    for (int filler = 0; filler < 2; ++filler) {
        // Non-blocking, because a filler that finds the queue full would otherwise hang in
        // connect.
        fillers.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        // The leading colons pick the system's call over the fixture's own connect().
        const int made = ::connect(fillers.back(), reinterpret_cast<const sockaddr*>(&full), sizeof full);
        EXPECT_TRUE(made == 0 || errno == EINPROGRESS);
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string url = fmt::format("http://{}:8203/", host);
    EXPECT_EQ(fetch({.url = url, .connectTimeout = 0.2}).failure, HttpResponse::Failure::Network);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    for (const int filler : fillers) close(filler);
    close(listener);
}

}  // namespace
}  // namespace lair::net
