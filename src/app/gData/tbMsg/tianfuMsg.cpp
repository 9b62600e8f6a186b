/*
 * Changes the talent tree and remembers each talent's sum on first request. Every setter here
 * clears the remembered sums, or `sum` would go on answering for the old tree.
 */
#include "app/gData/tbMsg/tianfuMsg.h"

#include "proto/talentInfo.h"

namespace lair {

void tianfuMsg::setTianfuTbMsg(const talentInfo& talent) {
    player().talents[talent.id] = talent;
    forgetSums();
}

void tianfuMsg::setTianfuTbMsgAll(const WireMap<proto::talentInfo>& talents) {
    replaceIfSent(player().talents, talents);
    forgetSums();
}

void tianfuMsg::reloadTianfuTbMsgAll() {
    // The records stay at level 0 instead of being erased, so their positions can still be looked
    // up.
    for (auto& [position, talent] : player().talents) talent.lev = 0;
    forgetSums();
}

Int tianfuMsg::getNeedTimetianfu(Int position) const {
    const talentInfo* talent = getTianfuTbMsg(position);
    return talent ? formulas::researchSeconds(tables(), *talent) : 0;
}

double tianfuMsg::sum(Int talent) const {
    if (const double* known = findIn(sums_, talent)) return *known;
    return sums_[talent] = formulas::talentSum(self(), talent);
}

}  // namespace lair
