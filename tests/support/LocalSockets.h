#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Int.h"
#include "platform/net/WebServer.h"
#include "public/protocol/Message.h"

namespace lair::test {

/// The messages of one type among these frames.
template <class Message>
std::vector<Message> messagesAmong(const std::vector<std::string>& frames) {
    std::vector<Message> messages;
    for (const auto& frame : frames) {
        const auto envelope = proto::openFrame(frame);
        if (envelope && envelope->wireId == Message::kWireId)
            messages.push_back(proto::decoded<Message>(envelope->body));
    }
    return messages;
}

/// The name of each frame's type.
std::vector<std::string> typesOf(const std::vector<std::string>& frames);

/// WebSockets without a network: their far ends go straight to a function, such as the development server's `accept`.
/// One poll carries everything that the client has sent to the server, and the answers back.
class LocalSockets final : public net::SocketFactory {
public:
    explicit LocalSockets(ErrorTrap& errors, net::WebServer::OnSocket server = nullptr);
    ~LocalSockets() override;

    /// Without one, every connect fails.
    net::WebServer::OnSocket server;
    /// While set, no socket opens and nothing reaches the client: a slow server.
    bool stalled = false;
    /// When set, it makes the sockets, whose traffic is only recorded here.
    net::SocketFactory* carrier = nullptr;

    std::unique_ptr<net::Socket> connect(const std::string& url, net::SocketEvents events) override;
    void poll() override;
    /// The connections of which either end is still there.
    Int openCount() const { return std::ssize(links_); }

    /// Every address that was connected to, and every frame that a client sent, in order.
    std::vector<std::string> urls;
    std::vector<std::string> frames;

    /// The requests of one type among `frames`.
    template <class Request>
    std::vector<Request> sent() const {
        return messagesAmong<Request>(frames);
    }

private:
    struct Link;
    struct Side;
    class End;

    void open(const std::shared_ptr<Link>& link);
    void deliver(Link& link, Side& side);

    ErrorTrap& errors_;
    std::list<std::shared_ptr<Link>> links_;
};

}  // namespace lair::test
