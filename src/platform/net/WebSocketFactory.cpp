/*
 * Opens outgoing WebSockets without holding up the caller for the host's address. `connect` starts
 * the lookup and returns a socket at once, and each `poll` looks at the waiting attempts, starting
 * the connection of those whose address has come. Failures from then on reach the caller through
 * the link, not through a return value.
 */
#include "platform/net/WebSocketFactory.h"

#include <fmt/format.h>

#include <future>

#include "platform/net/Reachability.h"
#include "platform/net/SocketHub.h"
#include "platform/net/Url.h"

namespace lair::net {

/// A connection that waits for its host's address.
struct WebSocketFactory::Attempt {
    Url url;
    std::future<std::string> address;
    std::shared_ptr<SocketLink> link;
};

WebSocketFactory::WebSocketFactory(SocketHub& hub) : hub_(hub) {}

WebSocketFactory::~WebSocketFactory() = default;

std::unique_ptr<Socket> WebSocketFactory::connect(const std::string& url, SocketEvents events) {
    const auto parts = Url::parse(url);
    // Any other scheme, `wss` included, gives null and leaves no attempt behind.
    if (!parts || parts->scheme != "ws") return nullptr;
    auto link = hub_.addLink();
    link->events = std::move(events);
    attempts_.push_back({*parts, lookUpAside(parts->host), link});
    return SocketHub::socketFor(std::move(link));
}

void WebSocketFactory::poll() {
    if (hub_.idle()) return;
    std::erase_if(attempts_, [this](Attempt& attempt) { return advance(attempt); });
    hub_.service(0);
    // What the game sent on hearing the news goes out now, not at the next poll: logging in takes several turns.
    if (hub_.deliver()) hub_.service(0);
}

/// Tells whether the attempt is over.
bool WebSocketFactory::advance(Attempt& attempt) {
    SocketLink& link = *attempt.link;
    // Checked before the address, so that a socket closed during the lookup never goes on to
    // connect.
    if (link.closing()) {
        link.end("closed");
        return true;
    }
    if (attempt.address.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // A future gives its value only once, so every path from here on must end the attempt.
    const std::string address = attempt.address.get();
    if (address.empty()) {
        link.end("unknown host " + attempt.url.host);
        return true;
    }

    const std::string hostHeader = fmt::format("{}:{}", attempt.url.host, attempt.url.port);
    lws_client_connect_info info{};
    info.context = hub_.context();
    info.vhost = hub_.outgoingHost();
    info.address = address.c_str();
    info.port = attempt.url.port;
    info.path = attempt.url.target.c_str();
    info.host = hostHeader.c_str();
    // A void pointer has to be cast back to the very type it came from, hence the step to
    // `Endpoint*` first.
    info.opaque_user_data = static_cast<Endpoint*>(&link);
    if (lws* connection = lws_client_connect_via_info(&info)) {
        link.attach(connection);
    } else {
        link.end("cannot connect to " + hostHeader);
    }
    return true;
}

}  // namespace lair::net
