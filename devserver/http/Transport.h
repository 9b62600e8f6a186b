#pragma once

#include "devserver/http/Site.h"
#include "platform/net/WebServer.h"

namespace lair::devserver {

/// Puts the site and the game on real sockets, at the site's host and on all of its ports.
class Transport : public net::WebServer {
public:
    /// Throws when the host is no loopback address or a port is taken.
    Transport(Site& site, ErrorTrap& errors, OnSocket onSocket);
};

}  // namespace lair::devserver
