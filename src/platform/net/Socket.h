#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lair::net {

/// What a socket tells its holder. A socket that opens ends with `onClose`; one that cannot open ends with `onError`.
/// Any of the four may be left empty.
struct SocketEvents {
    std::function<void()> onOpen;
    std::function<void(const std::string& bytes)> onMessage;
    std::function<void()> onClose;
    std::function<void(const std::string& reason)> onError;
};

/// One WebSocket connection. Destroying it, which is safe from inside its own events, closes the connection and
/// drops the events not yet delivered.
class Socket {
public:
    virtual ~Socket() = default;

    /// Sends any bytes as one text frame. Before the socket is open they wait; after `close` they are dropped.
    virtual void send(std::string_view bytes) = 0;
    /// Closes once what was sent has gone out. `onClose` follows from a later poll.
    virtual void close() = 0;
};

/// Opens WebSocket connections without blocking a frame. Their events run only inside `poll`, under the error trap.
class SocketFactory {
public:
    virtual ~SocketFactory() = default;

    /// Nothing when the address is no "ws://" URL. Every other failure arrives as `onError`.
    virtual std::unique_ptr<Socket> connect(const std::string& url, SocketEvents events) = 0;

    /// Moves every socket on. The frame loop calls it once a frame.
    virtual void poll() = 0;
};

}  // namespace lair::net
