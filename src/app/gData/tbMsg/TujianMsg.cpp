/*
 * Swaps the whole collection for the one sent; percentages keep their old grades until the next
 * `mathAllpro`.
 */
#include "app/gData/tbMsg/TujianMsg.h"

#include "proto/collectInfo.h"

namespace lair {

void TujianMsg::setTbTujianMsgAll(const WireMap<proto::collectInfo>& entries) {
    player().collection = fromWire(entries);
}

}  // namespace lair
