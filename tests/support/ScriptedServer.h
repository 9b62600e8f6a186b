#pragma once

#include "app/msg/WebSocket.h"
#include "config/GameDataMgr.h"
#include "support/ClientTest.h"
#include "support/LocalSockets.h"

namespace lair::test {

/// A test in which the test itself is the server: it decides what arrives, and nothing is answered by itself.
class ScriptedServerTest : public ClientTest {
protected:
    ScriptedServerTest() {
        rig.sockets().server = [this](const std::string&, std::unique_ptr<net::Socket> socket) {
            peer = std::move(socket);
            return net::SocketEvents{};
        };
    }

    /// Loads the application layer at the first call, so a test can choose its settings before that.
    App& app() {
        if (!std::exchange(loaded_, true)) rig.loadLayer().g_GameDataMgr->SvrIp = "server:1";
        return rig.app();
    }

    void connect() {
        if (app().connection->bConnectSucc()) return;
        app().connection->connectToServer();
        player.frame();
    }

    /// Sends the message to the client and lets it be handled.
    template <class Message>
    void arrive(const Message& message) {
        connect();
        peer->send(proto::frameOf(message));
        player.frame();
    }

    /// The server's end of the latest connection.
    std::unique_ptr<net::Socket> peer;

private:
    bool loaded_ = false;
};

}  // namespace lair::test
