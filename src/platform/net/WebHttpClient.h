#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpClient.h"

namespace lair::net {

class SocketHub;

/// Plain HTTP over real sockets, on the same connections hub as the WebSockets.
class WebHttpClient final : public HttpClient {
public:
    /// The hub may carry other connections too, and must outlive this.
    explicit WebHttpClient(SocketHub& hub);
    ~WebHttpClient() override;

    void send(HttpRequest request, const Lifetime& owner, OnDone onDone) override;
    void poll() override;
    /// Tells whether no transfer is under way.
    bool idle() const { return transfers_.empty(); }

private:
    class Transfer;

    void moveBytes();

    SocketHub& hub_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace lair::net
