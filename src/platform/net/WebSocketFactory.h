#pragma once

#include <memory>
#include <vector>

#include "platform/net/Socket.h"

namespace lair {
class ErrorTrap;
}

namespace lair::net {

class SocketHub;

/// WebSocket connections over real sockets.
class WebSocketFactory final : public SocketFactory {
public:
    explicit WebSocketFactory(ErrorTrap& errors);
    ~WebSocketFactory() override;

    std::unique_ptr<Socket> connect(const std::string& url, SocketEvents events) override;
    void poll() override;

private:
    struct Attempt;

    bool advance(Attempt& attempt);

    std::unique_ptr<SocketHub> hub_;
    std::vector<Attempt> attempts_;
};

}  // namespace lair::net
