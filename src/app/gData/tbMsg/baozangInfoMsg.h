#pragma once

#include "app/gData/tbMsg/Store.h"

namespace lair {

/// The treasure explorations.
class baozangInfoMsg : public Store {
public:
    using Store::Store;

    const Keyed<treasureInfo>& getBzInfoTbMsg() const { return player().treasures; }
    const treasureInfo* getBzInfoTbMsg(Int id) const { return findIn(player().treasures, id); }
    void setBzInfoTbMsg(const treasureInfo& treasure) { player().treasures[treasure.id] = treasure; }
    /// A list that did not come changes nothing.
    void setBzInfoTbMsgAll(const WireMap<proto::treasureInfo>& treasures);
};

}  // namespace lair
