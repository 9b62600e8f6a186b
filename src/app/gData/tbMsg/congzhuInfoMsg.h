#pragma once

#include "app/gData/tbMsg/Store.h"

namespace lair {

/// The roles on offer for a recast, by position from 1.
class congzhuInfoMsg : public Store {
public:
    using Store::Store;

    const Keyed<recastInfo>& getBzInfoTbMsg() const { return player().recastOffers; }
    const recastInfo* getBzInfoTbMsg(Int position) const { return findIn(player().recastOffers, position); }
    /// A list that did not come changes nothing.
    void setBzInfoTbMsgAll(const std::optional<std::vector<proto::recastInfo>>& offers);

    /// Whether the recast panel has asked for the offers, which it does only once.
    bool init = false;
};

}  // namespace lair
