#pragma once

#include <memory>
#include <vector>

#include "platform/net/Socket.h"

namespace lair::net {

class SocketHub;

/// WebSocket connections over real sockets.
class WebSocketFactory final : public SocketFactory {
public:
    /// The hub may carry other connections too, and must outlive this.
    explicit WebSocketFactory(SocketHub& hub);
    ~WebSocketFactory() override;

    std::unique_ptr<Socket> connect(const std::string& url, SocketEvents events) override;
    void poll() override;

private:
    struct Attempt;

    bool advance(Attempt& attempt);

    SocketHub& hub_;
    std::vector<Attempt> attempts_;
};

}  // namespace lair::net
