/*
 * Passes the server's spirit slots to the shared helper that replaces a list.
 */
#include "app/gData/tbMsg/lyInfoMsg.h"

#include "proto/spiritSlotInfo.h"

namespace lair {

void lyInfoMsg::setTbMsgAll(const WireMap<proto::spiritSlotInfo>& slots) {
    replaceIfSent(player().spiritSlots, slots);
}

}  // namespace lair
