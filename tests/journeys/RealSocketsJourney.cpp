// Area: connection
#include "app/msg/WebSocket.h"
#include "app/msg/svSendMsgControl.h"
#include "config/GameDataMgr.h"
#include "devserver/http/Transport.h"
#include "platform/storage/TemporaryDirectory.h"
#include "support/ClientTest.h"
#include "support/FakeHttpClient.h"
#include "support/LocalServer.h"
#include "support/Loopback.h"

namespace lair::test {
namespace {

/// The development server on real ports of one loopback address, as its program runs it.
class Host {
public:
    explicit Host(const std::string& address) : site(address, folder_.path()) {
        // Set before start, so that an error while the server comes up fails the test too.
        errors.setHandler([](const std::string& text) { ADD_FAILURE() << text; });
        start();
    }

    void start() {
        // Opens the same database file each time, which is how accounts outlive a stop and a
        // start.
        server_.emplace(sampleTables(), clock, random_,
                        storage::Database(folder_ / "accounts.db", storage::Database::Mode::ReadWrite));
        transport_.emplace(site, errors, std::bind_front(&devserver::Server::accept, &*server_));
    }

    void stop() {
        // The transport holds a plain pointer to the server and has to go first. Saving comes
        // before the server is destroyed, or the next start would miss its changes.
        transport_.reset();
        server_->save();
        server_.reset();
    }

    void poll() {
        // Clients go on polling while the server is stopped, when there is no transport.
        if (transport_) transport_->poll(0.002);
    }

private:
    // Declared ahead of site, whose constructor already needs the path; members are built in this
    // order.
    storage::TemporaryDirectory folder_;

public:
    ManualClock clock{1'800'000'000};
    ErrorTrap errors;
    devserver::Site site;

private:
    Random random_{1};
    std::optional<devserver::Server> server_;
    std::optional<devserver::Transport> transport_;
};

/// A desktop client whose game connection is a real socket.
class Desk {
public:
    explicit Desk(Host& host) : host_(host) {
        rig.settings.loginHost = host.site.host();
        rig.settings.desktopTestAddress = fmt::format("{}:{}", host.site.host(), devserver::kDesktopPort);
        // Login requests are answered by a direct call into the site; only the game connection
        // uses sockets. The bound pointer requires the host to outlive the desk.
        rig.http().server = std::bind_front(&devserver::Site::answer, &host.site);
        rig.start();
    }
    ~Desk() { EXPECT_THAT(rig.takeErrors(), testing::IsEmpty()); }

    /// The virtual time is generous because each frame gives the real network only a moment.
    void waitUntil(const std::function<bool()>& condition) {
        // Client and server share this thread, so the server gets its turn before each check of
        // the condition.
        player.waitUntil([&] { return host_.poll(), condition(); }, 200);
    }

    void enterGame() {
        player.waitForLoginScreen();
        player.press("buttonyk");
        waitUntil([&] { return player.inGame(); });
    }

private:
    Host& host_;

public:
    Rig rig{{.realSockets = true}};
    ScriptedPlayer& player = rig.player();
};

TEST(RealSocketsJourney, ARestartedServerIsFoundAgainByTheNextRequest) {
    Host host(ownLoopbackAddress());
    Desk desk(host);
    desk.enterGame();

    host.stop();
    // The client has to notice the loss before the server returns; otherwise the rename would not
    // prove a reconnection.
    desk.waitUntil([&] { return desk.player.sawToast("网络异常,重连中..."); });
    host.start();
    bool renamed = false;
    desk.rig.app().g_svSendMsgControl->request_setName({}, "归来", [&] { renamed = true; });
    desk.waitUntil([&] { return renamed; });
    EXPECT_EQ(desk.rig.app().g_GameDataMgr->nickname, "归来");
}

TEST(RealSocketsJourney, ASecondClientKicksTheFirstWhichLogsInAgain) {
    Host host(ownLoopbackAddress());
    Desk first(host);
    Desk second(host);
    first.enterGame();
    second.enterGame();
    // The kick depends on both desks playing the same account.
    EXPECT_EQ(first.player.userId(), second.player.userId());

    first.waitUntil([&] { return !first.player.inGame(); });
    first.enterGame();
    second.waitUntil([&] { return !second.player.inGame(); });
    // Being replaced by another client must not be reported as a network failure.
    EXPECT_FALSE(first.player.sawToast("网络异常"));
    EXPECT_TRUE(first.rig.app().connection->bConnectSucc());
}

}  // namespace
}  // namespace lair::test
