/*
 * Joins a client socket to a server function through two inboxes in memory, or hands the work to a
 * carrier and only records what the client sends. Both ends of a connection share one link, and
 * each end writes into the other's inbox. Events are raised from `poll` alone: it opens waiting
 * links, serves the server's side, then the client's, and drops links whose two sides have
 * finished.
 */
#include "support/LocalSockets.h"

#include <deque>

#include "platform/core/Errors.h"
#include "platform/net/Url.h"

namespace lair::test {
namespace {

/// Takes a copy, since an event may destroy the socket that holds it.
template <class Event, class... Arguments>
void tell(ErrorTrap& errors, Event event, const Arguments&... arguments) {
    if (event) errors.run([&] { event(arguments...); });
}

class RecordedSocket final : public net::Socket {
public:
    // The record is held by reference, so the `LocalSockets` that owns it must outlive this
    // socket.
    RecordedSocket(std::unique_ptr<net::Socket> socket, std::vector<std::string>& record)
        : socket_(std::move(socket)), record_(record) {}

    void send(std::string_view bytes) override {
        record_.emplace_back(bytes);
        socket_->send(bytes);
    }

    void close() override { socket_->close(); }

private:
    std::unique_ptr<net::Socket> socket_;
    std::vector<std::string>& record_;
};

}  // namespace

std::vector<std::string> typesOf(const std::vector<std::string>& frames) {
    std::vector<std::string> types;
    types.reserve(frames.size());
    for (const auto& frame : frames) types.emplace_back(proto::openFrame(frame).value().typeName);
    return types;
}

struct LocalSockets::Side {
    net::SocketEvents events;
    std::deque<std::string> inbox;
    bool finished = false;
};

struct LocalSockets::Link {
    std::string target;
    Side client;
    Side server;
    bool opened = false;
    bool closing = false;
};

class LocalSockets::End final : public net::Socket {
public:
    End(std::shared_ptr<Link> link, Side& own, Side& peer, std::vector<std::string>* record = nullptr)
        : link_(std::move(link)), own_(own), peer_(peer), record_(record) {}

    ~End() override {
        link_->closing = true;
        // The owner of a destroyed end hears no more, not even `onClose`: its events and waiting
        // frames are dropped. The other side still gets what was already sent to it, then its own
        // `onClose`, at a later delivery.
        own_ = {.finished = true};
    }

    void send(std::string_view bytes) override {
        // After either end has closed, a frame is neither queued nor recorded.
        if (link_->closing) return;
        peer_.inbox.emplace_back(bytes);
        if (record_) record_->emplace_back(bytes);
    }

    void close() override { link_->closing = true; }

private:
    std::shared_ptr<Link> link_;
    Side& own_;
    Side& peer_;
    std::vector<std::string>* record_;
};

LocalSockets::LocalSockets(ErrorTrap& errors, net::WebServer::OnSocket server)
    : server(std::move(server)), errors_(errors) {}

LocalSockets::~LocalSockets() = default;

std::unique_ptr<net::Socket> LocalSockets::connect(const std::string& url, net::SocketEvents events) {
    urls.push_back(url);
    if (carrier) {
        auto socket = carrier->connect(url, std::move(events));
        return socket ? std::make_unique<RecordedSocket>(std::move(socket), frames) : nullptr;
    }
    const auto address = net::Url::parse(url);
    if (!address || address->scheme != "ws") return nullptr;
    const auto& link = links_.emplace_back(std::make_shared<Link>(Link{address->target, {std::move(events)}}));
    return std::make_unique<End>(link, link->client, link->server, &frames);
}

void LocalSockets::poll() {
    if (carrier && !stalled) carrier->poll();
    // A copy, so that a socket made by one of these events waits for the next poll.
    for (const auto& link : std::list(links_)) {
        if (!link->opened && !stalled) open(link);
        if (!link->opened) continue;
        // The server's side goes first, so that answers sent while it handles a message reach the
        // client in this same poll. What the client sends in reply waits for the next one. A stall
        // holds back only the client's side; its inbox keeps filling.
        deliver(*link, link->server);
        if (!stalled) deliver(*link, link->client);
    }
    links_.remove_if([](const auto& link) { return link->client.finished && link->server.finished; });
}

void LocalSockets::open(const std::shared_ptr<Link>& link) {
    if (!server || link->closing) {
        // With both sides finished, the link is removed at the end of this poll, and `onError`
        // comes without an `onClose`.
        link->client.finished = link->server.finished = true;
        return tell(errors_, link->client.events.onError, std::string("connection refused"));
    }
    link->opened = true;
    // The server may send or hang up at once inside this call. Its frames wait in the client's
    // inbox, so the client hears `onOpen` before the first of them.
    link->server.events = server(link->target, std::make_unique<End>(link, link->server, link->client));
    tell(errors_, link->client.events.onOpen);
}

void LocalSockets::deliver(Link& link, Side& side) {
    // The inbox is emptied before the closing is told, so frames sent ahead of a close still
    // arrive. `finished` is tested each time because a handler may destroy its own socket, and it
    // also keeps `onClose` from coming twice.
    while (!side.finished && !side.inbox.empty()) {
        const std::string frame = std::move(side.inbox.front());
        side.inbox.pop_front();
        tell(errors_, side.events.onMessage, frame);
    }
    if (!link.closing || side.finished) return;
    side.finished = true;
    tell(errors_, side.events.onClose);
}

}  // namespace lair::test
