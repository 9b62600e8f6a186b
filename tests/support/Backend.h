#pragma once

#include <optional>

#include "devserver/http/Site.h"
#include "devserver/http/Transport.h"
#include "platform/storage/TemporaryDirectory.h"
#include "support/LocalServer.h"

namespace lair::test {

class Rig;

/// The whole development server, game side and HTTP side, in this process and on a rig's clock.
class Backend {
public:
    /// Serves that rig, which must outlive it. With `onRealPorts` it also listens on a loopback address of its own
    /// and points the rig there.
    explicit Backend(Rig& rig, bool onRealPorts = false);
    /// Stops the rig's client, whose connection leads here.
    ~Backend();

    /// Serves a further rig, which must go first.
    void serve(Rig& rig);

private:
    net::SocketEvents accept(const std::string& target, std::unique_ptr<net::Socket> socket);

    Rig& rig_;
    storage::TemporaryDirectory folder_;

public:
    LocalServer server;
    devserver::Site site;
    /// Every frame that has come in on the real ports.
    std::vector<std::string> arrived;

private:
    ErrorTrap errors_;
    std::optional<devserver::Transport> transport_;
};

}  // namespace lair::test
