#pragma once

#include <string>
#include <vector>

namespace lair {
struct Player;
namespace formulas {
struct Subject;
}
}  // namespace lair

namespace lair::soak {

/// The records, among those that a login brings, in which the client's copy is not the server's.
std::vector<std::string> differences(const formulas::Subject& client, const Player& server);

}  // namespace lair::soak
