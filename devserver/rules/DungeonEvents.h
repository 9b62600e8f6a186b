#pragma once

// What the dungeon's features tell the others.

#include "platform/core/Int.h"

namespace lair::devserver {

/// The client has reported on a running battle, with or without kills.
struct BattleReported {};

/// Raised once the player stands on the next floor.
struct LeaderBeaten {
    Int dungeon = 0;
    Int floor = 0;
};

}  // namespace lair::devserver
