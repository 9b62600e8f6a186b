#pragma once

#include "app/gData/tbMsg/Store.h"
#include "public/define/ServerKeys.h"

namespace lair {

/// The islands, and the log of attacks on the player's own. A list that did not come counts as empty.
class daoyuMsg : public Store {
public:
    using Store::Store;

    const Keyed<islandInfo>& getTbDaoyuMsg() const { return islands_; }
    const islandInfo* getTbDaoyuMsg(Int id) const { return findIn(islands_, id); }
    void setTbDaoyuMsg(const islandInfo& island) { islands_[island.id] = island; }
    void setTbDaoyuMsgAll(const WireMap<proto::islandInfo>& islands);

    void setTbOldDaoyuMsg(const islandLogInfo& attack) { log_[attack.id] = attack; }
    void setTbOldDaoyuMsgAll(const WireMap<proto::islandLogInfo>& attacks);
    /// Lists the log anew, newest first.
    const std::vector<islandLogInfo>& mathSortTbOldDaoyuMsg();
    const std::vector<islandLogInfo>& getSortTbOldDaoyuMsg() const { return sortTbOldDaoyuMsg_; }

    /// What an island yields in so many seconds, in words; empty for an unknown kind of island.
    std::string daoyuDrop(Int islandId, Int seconds) const;
    /// Grabs allowed in a day.
    static Int MathqiangduoNUm() { return tbGameConst::maxDQNum; }

    /// When the islands screen last asked for the islands, and for the log, by the device's clock.
    Int sendTime = 0;
    Int sendMyMsgTime = 0;

private:
    Keyed<islandInfo> islands_;
    Keyed<islandLogInfo> log_;
    std::vector<islandLogInfo> sortTbOldDaoyuMsg_;
};

}  // namespace lair
