/*
 * Takes in the islands and the attack log, sorts the log for display and words an island's yield.
 * The sorted list is a separate copy: after the log changes, call `mathSortTbOldDaoyuMsg` before
 * reading it again.
 */
#include "app/gData/tbMsg/daoyuMsg.h"

#include "player/formulas/Islands.h"
#include "proto/islandInfo.h"
#include "proto/islandLogInfo.h"

namespace lair {

void daoyuMsg::setTbDaoyuMsgAll(const WireMap<proto::islandInfo>& islands) {
    islands_ = fromWire(islands);
}

void daoyuMsg::setTbOldDaoyuMsgAll(const WireMap<proto::islandLogInfo>& attacks) {
    log_ = fromWire(attacks);
    // Drops the copy made from the old log; it stays empty until the next sort.
    sortTbOldDaoyuMsg_.clear();
}

const std::vector<islandLogInfo>& daoyuMsg::mathSortTbOldDaoyuMsg() {
    sortTbOldDaoyuMsg_.clear();
    for (const auto& [id, attack] : log_) sortTbOldDaoyuMsg_.push_back(attack);
    // Equal times fall back to the higher id: (100, 3) comes before (100, 2), and both before (90,
    // 9).
    std::ranges::sort(sortTbOldDaoyuMsg_, std::greater{},
                      [](const islandLogInfo& attack) { return std::pair(attack.nTime, attack.id); });
    return sortTbOldDaoyuMsg_;
}

std::string daoyuMsg::daoyuDrop(Int islandId, Int seconds) const {
    const islandInfo* island = getTbDaoyuMsg(islandId);
    // An island that is not in the list is worked out from a blank record that carries its id.
    return formulas::islandYieldText(self(), island ? *island : islandInfo{.id = islandId}, seconds);
}

}  // namespace lair
