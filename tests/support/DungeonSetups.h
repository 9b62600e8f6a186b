#pragma once

#include "platform/core/Int.h"

namespace lair::test {

class LocalServer;
class Rig;

// Short cuts into the dungeon battle, for the account that is logged in.

/// Puts the player on a floor, and starts the battle there.
void fightOn(Rig& rig, LocalServer& server, Int dungeon, Int floor);
/// Fills every battle slot with a pet that the player owns, and logs in again.
void deployAllPets(Rig& rig, LocalServer& server);

}  // namespace lair::test
