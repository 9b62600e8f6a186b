#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Talents.h"

namespace lair {

/// The talent tree, by position.
class tianfuMsg : public Store {
public:
    using Store::Store;

    const Keyed<talentInfo>& getTianfuTbMsg() const { return player().talents; }
    const talentInfo* getTianfuTbMsg(Int position) const { return findIn(player().talents, position); }
    void setTianfuTbMsg(const talentInfo& talent);
    /// A list that did not come changes nothing.
    void setTianfuTbMsgAll(const WireMap<proto::talentInfo>& talents);
    /// Unlearns every talent.
    void reloadTianfuTbMsgAll();

    double getValuetianfu(Int cfgId, Int level) const { return formulas::talentValue(tables(), cfgId, level); }
    /// Seconds of research for the next level; 0 for an unknown position.
    Int getNeedTimetianfu(Int position) const;
    Int getTFFreeNum() const { return formulas::talentPointsFree(self()); }
    Int getTFPointFreeNum() const { return formulas::talentPointsOwned(self()); }
    Int getTFMaxFreeNum() const { return formulas::talentPointCap(player()); }

    /// The sum of a `Talent` over the tree. It is remembered until the tree changes.
    double sum(Int talent) const;
    void forgetSums() { sums_.clear(); }

private:
    mutable Keyed<double> sums_;
};

}  // namespace lair
