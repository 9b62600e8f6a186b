#pragma once

#include "platform/core/Int.h"

namespace lair::devserver {

class Call;

/// What tasks and achievements count, by row of `lilian_D`.
enum class Deed {
    raiderKilled = 1,
    leaderBeaten,
    treasuryClaimed,
    levelGained,
    equipmentEnhanced,
    petLevelGained,
    shopPurchase,
    videoWatched,
    equipmentFound = 10,
    equipmentDecomposed,
    treasureCollected,
    islandGrabbed,
    knowledgeCollected,
    petCaught,
    runeGained,
    taskClaimed = 100,  ///< only for achievements, so it has no row
};

/// Raised for every deed that is recorded.
struct Done {
    Deed deed = Deed::raiderKilled;
    Int times = 1;
    Int quality = 0;  ///< of what was found, caught or gained
};

/// Each feature records its own deeds. Gifts and videos record theirs by themselves.
void record(Call& call, Deed deed, Int times = 1, Int quality = 0);
/// Over the account's whole life.
Int timesDone(Call& call, Deed deed);

}  // namespace lair::devserver
