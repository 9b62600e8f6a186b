#pragma once

#include <memory>

#include "devserver/core/Server.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "support/LocalSockets.h"
#include "support/SampleTables.h"

namespace lair::test {

/// The new account for which a `LocalServer` does not skip the guide, on whatever road it logs in.
inline constexpr const char* kFirstTimerOpenid = "first-timer";

/// A development server in this process, with its accounts in memory and the same random draws on every run.
class LocalServer {
public:
    explicit LocalServer(const Clock& clock, devserver::Features features = devserver::allFeatures());

    devserver::Server* operator->() { return &server_; }
    /// What `LocalSockets` needs to reach it.
    net::WebServer::OnSocket door();

    Random random{1};
    /// The type of every request that no feature handled.
    std::vector<std::string> unhandled;

private:
    devserver::Server server_;
};

/// A player without a client, for testing the server's side of a feature message by message.
class BarePlayer {
public:
    BarePlayer(net::WebServer::OnSocket door, std::string_view query = "uid=0&deviceuid=windos");

    /// Gives the user id; 0 when the login is refused.
    Int logIn(const std::string& openid);

    /// Forgets what has been received, sends the request and takes in everything that it causes.
    template <class Request>
    void ask(const Request& request) {
        frames_.clear();
        socket_->send(proto::frameOf(request));
        listen();
    }
    /// Takes in what the server has sent by itself.
    void listen() { sockets_.poll(); }

    template <class Answer>
    std::vector<Answer> received() const {
        return messagesAmong<Answer>(frames_);
    }
    /// The types of what has been received, in order.
    std::vector<std::string> receivedTypes() const;
    /// The text with which the last request was refused; empty when it was not.
    std::string refusal() const;
    bool connected() const { return connected_; }

private:
    ErrorTrap errors_;
    LocalSockets sockets_;
    std::unique_ptr<net::Socket> socket_;
    std::vector<std::string> frames_;
    bool connected_ = true;
};

}  // namespace lair::test
