#pragma once

#include "app/gData/tbMsg/Store.h"

namespace lair {

/// The rows that the server has rolled for the shop.
class ShopMsg : public Store {
public:
    using Store::Store;

    const Keyed<shopItemInfo>& getShopTbMsg() const { return player().shop; }
    const shopItemInfo* getShopTbMsg(Int id) const { return findIn(player().shop, id); }
    void setShopTbMsg(const shopItemInfo& row) { player().shop[row.id] = row; }
    /// A list that did not come changes nothing.
    void setShopTbMsgAll(const WireMap<proto::shopItemInfo>& rows);
};

}  // namespace lair
