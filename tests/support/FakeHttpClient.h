#pragma once

#include <list>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/WebServer.h"

namespace lair {
class ErrorTrap;
}

namespace lair::test {

/// HTTP without sockets: requests go straight to a function, such as the development server's `Site::answer`.
/// An answer arrives at the next poll, and a download moves `bytesPerPoll` at each.
class FakeHttpClient final : public net::HttpClient {
public:
    explicit FakeHttpClient(ErrorTrap& errors, net::WebServer::OnRequest server = nullptr)
        : server(std::move(server)), errors_(errors) {}

    /// Without one, every request fails as if the network were down.
    net::WebServer::OnRequest server;
    std::size_t bytesPerPoll = 1 << 20;
    /// While set, nothing moves.
    bool stalled = false;
    /// When set, it carries the requests, which are only recorded here.
    net::HttpClient* carrier = nullptr;

    void send(net::HttpRequest request, const Lifetime& owner, OnDone onDone) override;
    void poll() override;

    /// Everything that was sent, in order.
    std::vector<net::HttpRequest> requests;
    /// How many of the requests went to an address that ends so.
    std::size_t count(std::string_view urlEnding) const;

private:
    struct Transfer {
        net::HttpRequest request;
        Lifetime::Watch owner;
        OnDone onDone;
        std::optional<net::WebResponse> answer;
        std::size_t moved = 0;
    };

    std::optional<net::HttpResponse> advance(Transfer& transfer);

    ErrorTrap& errors_;
    std::list<Transfer> transfers_;
};

}  // namespace lair::test
