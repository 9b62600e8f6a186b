/*
 * Rebuilds the recast offers from a plain list, whose order decides the positions.
 */
#include "app/gData/tbMsg/congzhuInfoMsg.h"

#include "proto/recastInfo.h"

namespace lair {

void congzhuInfoMsg::setBzInfoTbMsgAll(const std::optional<std::vector<proto::recastInfo>>& offers) {
    if (!offers) return;
    player().recastOffers.clear();
    Int position = 0;
    // Raising the position before its use makes three offers 1, 2 and 3; an empty list leaves
    // none.
    for (const auto& offer : *offers) player().recastOffers[++position] = fromWire(offer);
}

}  // namespace lair
