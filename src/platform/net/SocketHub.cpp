/*
 * Runs WebSocket connections on one libwebsockets context in two stages, so that game code stays
 * outside the library's callbacks. While `service` or `serviceOnce` runs, `dispatch` finds the hub
 * through the context and the endpoint through the connection, and a `SocketLink` there writes its
 * waiting frames and queues its news. A later `deliver` runs the holder's events from that queue
 * and drops the links that are finished. The hub and the holder's socket share each link, so
 * either may let go first.
 */
#include "platform/net/SocketHub.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>

#include "platform/core/Errors.h"

namespace lair::net {
namespace {

constexpr std::size_t kLargestMessage = 16 << 20;
constexpr std::size_t kBufferBytes = 64 << 10;
constexpr int kMostPassesPerPoll = 64;
// A negative wait makes `lws_service` return at once, while 0 lets it sleep until something is
// due; `service` uses both.
constexpr int kDoNotWait = -1;
constexpr int kCloseConnection = -1;

// The holder's share of a link. The hub's own share keeps the link alive after this one is gone,
// until the library has let go of the connection.
class HeldSocket final : public Socket {
public:
    explicit HeldSocket(std::shared_ptr<SocketLink> link) : link_(std::move(link)) {}
    ~HeldSocket() override { link_->abandon(); }

    void send(std::string_view bytes) override { link_->send(bytes); }
    void close() override { link_->close(); }

private:
    std::shared_ptr<SocketLink> link_;
};

/// Holds back a socket's small writes while it is alive, so that they leave as one packet when it ends: on loopback
/// each packet costs the sender the whole of both ends' work in the kernel.
class HeldBack {
public:
    explicit HeldBack(lws* connection) : socket_(lws_get_socket_fd(connection)) { cork(1); }
    ~HeldBack() { cork(0); }
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;

private:
    void cork(int on) const {
        // A connection that has no descriptor gives a negative number and is left alone.
        if (socket_ >= 0) setsockopt(socket_, IPPROTO_TCP, TCP_CORK, &on, sizeof on);
    }

    int socket_;
};

/// For the other reasons the library's pointer and size mean other things.
std::string_view payloadOf(lws_callback_reasons reason, const void* bytes, std::size_t size) {
    if (!bytes) return {};
    switch (reason) {
        case LWS_CALLBACK_RECEIVE:
        case LWS_CALLBACK_CLIENT_RECEIVE:
        case LWS_CALLBACK_HTTP:
        case LWS_CALLBACK_HTTP_BODY:
        case LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ:
        // Here the pointer is to the place where the next header goes, and the size is the room left after it.
        case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER: return {static_cast<const char*>(bytes), size};
        // The error comes as text that ends in a zero byte, so the size is not needed.
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: return static_cast<const char*>(bytes);
        default: return {};
    }
}

}  // namespace

std::string headerOf(lws* connection, lws_token_indexes token) {
    // The extra byte is for the zero that `lws_hdr_copy` writes at the end. A missing header gives
    // a count of 0 or less, which becomes an empty text.
    std::string text(lws_hdr_total_length(connection, token) + 1, '\0');
    text.resize(std::max(0, lws_hdr_copy(connection, text.data(), static_cast<int>(text.size()), token)));
    return text;
}

void SocketLink::send(std::string_view bytes) {
    if (closing_ || ended_) return;
    // The library writes the frame's header into the room before the bytes.
    outbox_.emplace_back(LWS_PRE, '\0').append(bytes);
    // Frames are written only in `flush`, from a writeable callback. Before the opening they just
    // wait, and the opening asks for that callback itself.
    if (opened_) lws_callback_on_writable(connection_);
}

void SocketLink::close() {
    // A second call does nothing, since the first has already set the closing under way.
    if (std::exchange(closing_, true) || ended_ || !connection_) return;
    if (opened_) {
        lws_callback_on_writable(connection_);
    } else {
        // There is no WebSocket yet to say goodbye on, so the library is told to drop the
        // connection from its own loop, not inside this call.
        lws_set_timeout(connection_, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
    }
}

void SocketLink::abandon() {
    abandoned_ = true;
    close();
}

void SocketLink::attach(lws* connection) {
    connection_ = connection;
    // The library hands back a bare `void*`, which `SocketHub::handle` reads as an `Endpoint*`, so
    // exactly that type must go in.
    lws_set_opaque_user_data(connection, static_cast<Endpoint*>(this));
}

int SocketLink::handle(lws*, lws_callback_reasons reason, std::string_view bytes) {
    switch (reason) {
        case LWS_CALLBACK_ESTABLISHED:
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            opened_ = true;
            news_.push_back({News::Open});
            lws_callback_on_writable(connection_);
            return 0;
        case LWS_CALLBACK_RECEIVE:
        case LWS_CALLBACK_CLIENT_RECEIVE: return receive(bytes);
        case LWS_CALLBACK_SERVER_WRITEABLE:
        case LWS_CALLBACK_CLIENT_WRITEABLE: return flush();
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        case LWS_CALLBACK_CLOSED:
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY: end(bytes.empty() ? "the connection failed" : std::string(bytes)); return 0;
        default: return 0;
    }
}

void SocketLink::end(const std::string& reason) {
    // Once the pointer back to this link is cleared, later callbacks for the connection no longer
    // reach it.
    if (connection_) lws_set_opaque_user_data(std::exchange(connection_, nullptr), nullptr);
    // Only the first call leaves news, so a holder hears one ending. A socket closed by its holder
    // before it opened reports `Close`, not `Error`.
    if (!std::exchange(ended_, true)) news_.push_back({opened_ || closing_ ? News::Close : News::Error, reason});
}

int SocketLink::receive(std::string_view bytes) {
    // The limit is on the whole message, not on one fragment: 10 MiB followed by 7 MiB makes 17
    // MiB, over the 16 allowed, and closes the connection.
    if (incoming_.append(bytes).size() > kLargestMessage) return kCloseConnection;
    if (lws_is_final_fragment(connection_)) news_.push_back({News::Message, std::exchange(incoming_, {})});
    return 0;
}

int SocketLink::flush() {
    // The close waits for an empty outbox, so that everything sent before it goes out first.
    if (outbox_.empty() && closing_) {
        lws_close_reason(connection_, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        return kCloseConnection;
    }
    std::optional<HeldBack> heldBack;
    if (outbox_.size() > 1) heldBack.emplace(connection_);
    // The socket has room at the start of a writeable callback. A write that it takes only in part leaves the rest
    // with the library, and nothing may follow until the next writeable callback.
    for (bool room = true; room && !outbox_.empty(); outbox_.pop_front()) {
        auto* bytes = reinterpret_cast<unsigned char*>(outbox_.front().data()) + LWS_PRE;
        if (lws_write(connection_, bytes, outbox_.front().size() - LWS_PRE, LWS_WRITE_TEXT) < 0)
            return kCloseConnection;
        // The frame leaves the outbox even when written in part, because the library keeps the
        // rest; sending it again would repeat bytes.
        room = !lws_partial_buffered(connection_);
    }
    // When closing, one more callback is needed even with an empty outbox, to reach the branch
    // above that ends the connection.
    if (!outbox_.empty() || closing_) lws_callback_on_writable(connection_);
    return 0;
}

bool SocketLink::deliver(ErrorTrap& errors) {
    // The queue is taken whole before any event runs, so news that arrives meanwhile waits for the
    // next call. The holder may go away during an event, hence the check before each one.
    const std::deque<News> told = std::exchange(news_, {});
    for (const News& news : told) {
        if (!abandoned_) errors.run([&] { tell(news); });
    }
    return !told.empty();
}

void SocketLink::tell(const News& news) const {
    if (news.kind == News::Open && events.onOpen) events.onOpen();
    if (news.kind == News::Message && events.onMessage) events.onMessage(news.text);
    if (news.kind == News::Close && events.onClose) events.onClose();
    if (news.kind == News::Error && events.onError) events.onError(news.text);
}

SocketHub::SocketHub(ErrorTrap& errors) : errors_(errors) {
    lws_set_log_level(0, nullptr);
    lws_context_creation_info info{};
    info.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_DISABLE_IPV6;
    info.gid = info.uid = -1;
    info.pt_serv_buf_size = kBufferBytes;
    // Without a limit the library sizes its tables by the process's, which can be a billion.
    info.fd_limit_per_thread = 256;
    info.user = this;
    context_ = lws_create_context(&info);
    if (!context_) throw std::runtime_error("cannot start the WebSocket library");
}

SocketHub::~SocketHub() {
    shutDown();
}

void SocketHub::shutDown() {
    // Destroying the context still brings callbacks, which go through the virtual `handle`. Links
    // that they did not end are ended by the loop after it.
    if (context_) lws_context_destroy(std::exchange(context_, nullptr));
    for (const auto& link : links_) link->end("shut down");
}

lws_vhost* SocketHub::outgoingHost() {
    if (!outgoingHost_) outgoingHost_ = addHost("", CONTEXT_PORT_NO_LISTEN);
    return outgoingHost_;
}

lws_vhost* SocketHub::addHost(const std::string& address, int port) {
    // The library keeps a pointer to this table, so it must outlive the call. The empty entry
    // marks its end.
    static constexpr lws_protocols kProtocols[] = {{kProtocolName, &SocketHub::dispatch, 0, kBufferBytes}, {}};
    lws_context_creation_info info{};
    info.options = LWS_SERVER_OPTION_DISABLE_IPV6 | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
    // A deque does not move its strings when it grows at the end, so earlier pointers stay good.
    info.iface = address.empty() ? nullptr : addresses_.emplace_back(address).c_str();
    info.port = port;
    info.protocols = kProtocols;
    // An empty name keeps the library from routing our sockets through the environment's HTTP proxy.
    info.http_proxy_address = "";
    lws_vhost* host = lws_create_vhost(context_, &info);
    if (!host) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    return host;
}

std::shared_ptr<SocketLink> SocketHub::addLink() {
    return links_.emplace_back(std::make_shared<SocketLink>());
}

std::unique_ptr<Socket> SocketHub::socketFor(std::shared_ptr<SocketLink> link) {
    return std::make_unique<HeldSocket>(std::move(link));
}

void SocketHub::service(double wait) {
    if (wait > 0) {
        const auto ring = [](lws_sorted_usec_list_t*) {};
        // The alarm only wakes the sleeping library: a wait of 0.5 is 500000 microseconds. It is
        // cancelled afterwards because traffic may have ended the wait first.
        lws_sul_schedule(context_, 0, &alarm_, ring, static_cast<lws_usec_t>(wait * LWS_US_PER_SEC));
        lws_service(context_, 0);
        lws_sul_cancel(&alarm_);
    }
    // One pass reads one buffer from each socket, so go round until a pass finds nothing to do.
    for (int pass = 0; pass < kMostPassesPerPoll && serviceOnce(); ++pass) {
    }
}

bool SocketHub::serviceOnce() {
    // `dispatch` sets this again when a callback concerns a connection.
    busy_ = false;
    lws_service(context_, kDoNotWait);
    return busy_;
}

bool SocketHub::hasNews() const {
    return std::ranges::any_of(links_, &SocketLink::hasNews);
}

bool SocketHub::deliver() {
    bool told = false;
    // An event may add a link, which would upset a loop over the member itself. `deliver` stands
    // before `||`, so it runs for every link.
    for (const auto& link : std::vector(links_)) told = link->deliver(errors_) || told;
    std::erase_if(links_, [](const auto& link) { return link->finished(); });
    return told;
}

int SocketHub::handle(lws* connection, lws_callback_reasons reason, std::string_view bytes) {
    auto* endpoint = static_cast<Endpoint*>(lws_get_opaque_user_data(connection));
    // Without an endpoint, 0 lets the library carry on by itself.
    return endpoint ? endpoint->handle(connection, reason, bytes) : 0;
}

int SocketHub::dispatch(lws* connection, lws_callback_reasons reason, void*, void* bytes, std::size_t size) {
    // These are the library's own housekeeping. Counting them as work would make `service` go
    // round for nothing.
    if (!connection || reason == LWS_CALLBACK_GET_THREAD_ID || reason == LWS_CALLBACK_PROTOCOL_INIT ||
        reason == LWS_CALLBACK_PROTOCOL_DESTROY || reason == LWS_CALLBACK_EVENT_WAIT_CANCELLED) {
        return 0;
    }
    auto* hub = static_cast<SocketHub*>(lws_context_user(lws_get_context(connection)));
    hub->busy_ = true;
    return hub->handle(connection, reason, payloadOf(reason, bytes, size));
}

}  // namespace lair::net
