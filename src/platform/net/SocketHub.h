#pragma once

#include <libwebsockets.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Socket.h"

namespace lair {
class ErrorTrap;
}

namespace lair::net {

/// What the hub's one protocol is called.
inline constexpr const char* kProtocolName = "default";

/// A header of the request or the answer on the connection, or an empty text.
std::string headerOf(lws* connection, lws_token_indexes token);

/// Whatever is on one of the hub's connections and takes the library's callbacks for it.
class Endpoint {
public:
    virtual ~Endpoint() = default;
    /// A result other than 0 asks the library to close the connection.
    virtual int handle(lws* connection, lws_callback_reasons reason, std::string_view bytes) = 0;
};

/// One WebSocket as libwebsockets drives it, at either end. The library's callbacks only queue what happened, so that
/// game code never runs inside them.
class SocketLink final : public Endpoint {
public:
    SocketEvents events;

    void send(std::string_view bytes);
    void close();
    /// The holder is gone: closes, and tells nobody.
    void abandon();
    bool closing() const { return closing_; }

    void attach(lws* connection);
    int handle(lws* connection, lws_callback_reasons reason, std::string_view bytes) override;
    void end(const std::string& reason);

    /// Tells whether there was any news.
    bool deliver(ErrorTrap& errors);
    bool finished() const { return ended_ && !connection_ && news_.empty(); }
    /// Tells whether something has come that `deliver` has yet to pass on.
    bool hasNews() const { return !news_.empty(); }

private:
    struct News {
        enum { Open, Message, Close, Error } kind;
        std::string text;
    };

    int receive(std::string_view bytes);
    int flush();
    void tell(const News& news) const;

    lws* connection_ = nullptr;
    std::deque<std::string> outbox_;
    std::string incoming_;
    std::deque<News> news_;
    bool opened_ = false;
    bool closing_ = false;
    bool ended_ = false;
    bool abandoned_ = false;
};

/// A libwebsockets context and the connections on it: what the client's WebSockets and HTTP and the server have in
/// common.
class SocketHub {
public:
    explicit SocketHub(ErrorTrap& errors);
    virtual ~SocketHub();
    SocketHub(const SocketHub&) = delete;
    SocketHub& operator=(const SocketHub&) = delete;

    /// Throws when the port cannot be had. `CONTEXT_PORT_NO_LISTEN` makes a host for outgoing connections only.
    lws_vhost* addHost(const std::string& address, int port);
    /// The host for outgoing connections, made at the first call.
    lws_vhost* outgoingHost();
    lws_context* context() const { return context_; }
    ErrorTrap& errors() const { return errors_; }

    std::shared_ptr<SocketLink> addLink();
    static std::unique_ptr<Socket> socketFor(std::shared_ptr<SocketLink> link);
    bool idle() const { return links_.empty(); }
    /// Tells whether a connection holds something that `deliver` has yet to pass on.
    bool hasNews() const;

    /// Moves bytes, waiting up to that many seconds for some.
    void service(double wait);
    /// One pass over every connection, without waiting. Tells whether the library had anything to do.
    bool serviceOnce();
    /// Tells whether there was any news to pass on.
    bool deliver();

protected:
    virtual int handle(lws* connection, lws_callback_reasons reason, std::string_view bytes);
    /// Closes every connection. A subclass that overrides `handle` calls it while it is still whole.
    void shutDown();

    ErrorTrap& errors_;

private:
    static int dispatch(lws* connection, lws_callback_reasons reason, void* session, void* bytes, std::size_t size);

    lws_context* context_ = nullptr;
    lws_vhost* outgoingHost_ = nullptr;
    std::deque<std::string> addresses_;  ///< The library keeps pointers into them.
    std::vector<std::shared_ptr<SocketLink>> links_;
    lws_sorted_usec_list_t alarm_{};
    bool busy_ = false;
};

}  // namespace lair::net
