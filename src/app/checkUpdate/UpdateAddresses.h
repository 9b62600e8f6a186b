#pragma once

#include <optional>
#include <string>

// Which server the client updates from and, until the player picks another, plays on.

namespace lair {

struct Process;

/// The remembered game server, or else the login host.
std::string publicSvrIp(const Process& app);

/// Settles `SvrIp` and the HTTP root that follows from it.
void chooseUpdateServer(const Process& app);
/// Goes back to the public server.
void setSvrIp(const Process& app);

/// The folder of the chosen server that holds this platform's version list and packages.
std::string rootURL(const Process& app);

/// The mark before the login screen's version: "pub_" on the public server, "local_" on the test server.
std::optional<std::string> getSvrIpTest(const Process& app);

/// This game's page in the platform's store.
const std::string& getAppURL(const Process& app);

}  // namespace lair
