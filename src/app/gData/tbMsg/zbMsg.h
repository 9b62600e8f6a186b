#pragma once

#include "app/gData/tbMsg/Store.h"

namespace lair {

/// Every piece of equipment, worn or in the bag.
class zbMsg : public Store {
public:
    using Store::Store;

    const Keyed<equInfo>& getEuqTbMsg() const { return player().equipment; }
    equInfo* getEuqTbMsg(Int id) const { return findIn(player().equipment, id); }
    void setEuqTbMsg(const equInfo& piece) { player().equipment[piece.id] = piece; }
    /// Without a record, removes the piece.
    void setEuqTbMsgByID(Int id, std::optional<equInfo> piece);
    /// Also adds every piece that is not worn to the bag. A list that did not come changes nothing.
    void setEuqTbMsgAll(const WireMap<proto::equInfo>& pieces);

    /// The score of a piece, which its record keeps until the server replaces it. 0 for an unknown id.
    double pinfen(Int id) const;
};

}  // namespace lair
