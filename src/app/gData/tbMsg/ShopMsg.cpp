/*
 * Passes the server's shop rows to the shared helper that replaces a list.
 */
#include "app/gData/tbMsg/ShopMsg.h"

#include "proto/shopItemInfo.h"

namespace lair {

void ShopMsg::setShopTbMsgAll(const WireMap<proto::shopItemInfo>& rows) {
    replaceIfSent(player().shop, rows);
}

}  // namespace lair
