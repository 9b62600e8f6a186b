#pragma once

// The islands that all players share, and who stays on them. A player stays on one island at a time, as its occupant
// or attached to the occupant, and the values `daoyukey`, `daoyuStarTime` and `daoyuEndTime` describe that stay. One
// that somebody else has ended keeps its values until its yield has been collected.

#include "devserver/core/Call.h"
#include "player/formulas/Islands.h"

namespace lair::devserver {

/// Every island, refilled first if a new day has begun.
Keyed<islandInfo>& islands(Call& call);
/// Refuses an unknown id.
islandInfo& islandAt(Call& call, Int id);
/// As the client gets it: with its occupant's standing, and its look by how much it still holds.
islandInfo shownIsland(Call& call, Int id);

/// The seconds of yield that have gathered since `start`, as far as the island still holds them.
Int secondsGathered(const Call& call, const islandInfo& island, Int start);
/// So many percent of what a stay of that length yields. Tells whether that was anything.
bool payYield(Call& call, const islandInfo& island, Int seconds, Int percent = 100);
/// Pays the player's stay so far. It goes on unless it has been ended, or has now emptied the island. False when
/// there was nothing to settle.
bool settleStay(Call& call);

// These two first settle and end the player's present stay.

void occupy(Call& call, islandInfo& island);
void attachTo(Call& call, islandInfo& island);

}  // namespace lair::devserver
