/*
 * Replaces whole sections of the bag with the server's lists, so that whatever a list no longer
 * names is gone afterwards.
 */
#include "app/gData/tbMsg/bagMsg.h"

#include "proto/goodsinfo.h"
#include "proto/intTable.h"

namespace lair {

void bagMsg::setBagEuqTbMsgAll(const WireMap<proto::intTable>& pieces) {
    player().euqTbMsg.clear();
    // The key is the equipment id, and it is all that the bag keeps of an entry.
    for (const auto& [id, entry] : proto::entries(pieces)) setBagEuqTbMsg(id);
}

void bagMsg::setGoodsTbMsgAll(const WireMap<proto::goodsinfo>& goods) {
    player().goodsTbMsg = fromWire(goods);
}

void bagMsg::setRuneTbMsgAll(const WireMap<proto::goodsinfo>& runes) {
    player().runeTbMsg = fromWire(runes);
}

void bagMsg::setpetSkillMsgAll(const WireMap<proto::goodsinfo>& books) {
    player().petSkillTbMsg = fromWire(books);
}

}  // namespace lair
