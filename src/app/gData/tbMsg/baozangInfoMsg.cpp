/*
 * Passes the server's treasure explorations to the shared helper that replaces a list.
 */
#include "app/gData/tbMsg/baozangInfoMsg.h"

#include "proto/treasureInfo.h"

namespace lair {

void baozangInfoMsg::setBzInfoTbMsgAll(const WireMap<proto::treasureInfo>& treasures) {
    replaceIfSent(player().treasures, treasures);
}

}  // namespace lair
