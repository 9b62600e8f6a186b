/*
 * Stores and removes equipment records, and scores a piece when its score is first asked for.
 */
#include "app/gData/tbMsg/zbMsg.h"

#include "player/formulas/Equipment.h"
#include "proto/equInfo.h"

namespace lair {

void zbMsg::setEuqTbMsgByID(Int id, std::optional<equInfo> piece) {
    if (piece) {
        player().equipment[id] = std::move(*piece);
    } else {
        player().equipment.erase(id);
    }
}

void zbMsg::setEuqTbMsgAll(const WireMap<proto::equInfo>& pieces) {
    if (!pieces) return;
    player().equipment = fromWire(pieces);
    for (const auto& [id, piece] : player().equipment) {
        if (!piece.worn()) player().euqTbMsg.insert(id);
    }
}

double zbMsg::pinfen(Int id) const {
    equInfo* piece = getEuqTbMsg(id);
    if (!piece) return 0;
    // The score is written into the record itself, so overwriting the record also replaces the
    // score, and no separate cache has to be cleared.
    if (!piece->pinfen) piece->pinfen = formulas::equipmentScore(tables(), *piece);
    return *piece->pinfen;
}

}  // namespace lair
