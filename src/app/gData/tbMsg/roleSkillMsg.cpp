/*
 * Replaces the skill levels when a list arrives, and pairs two computed figures with their display
 * text: the comprehension cost and the gathering time.
 */
#include "app/gData/tbMsg/roleSkillMsg.h"

#include "app/common/ServerClock.h"
#include "platform/core/Clock.h"
#include "proto/skillSlotInfo.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"
#include "public/text/TimeText.h"

namespace lair {

void roleSkillMsg::setroleSkillTbMsgAll(const WireMap<proto::skillSlotInfo>& levels) {
    replaceIfSent(player().skillLevels, levels);
}

formulas::Figure roleSkillMsg::getGWLevUpNeedCoin() const {
    const BigNum coins = formulas::comprehensionCoins(self());
    return {coins, coins.shortText()};
}

roleSkillMsg::GatheringTime roleSkillMsg::getXSTimeOff() const {
    const Int collected = player().value(otherDBMsgID::lastGetXSTime);
    const Int since = collected != 0 ? collected : app.clock.seconds();
    // The cap applies before the text is made, so text and number agree: 5000 seconds under a cap
    // of 3600 give 3600 in both.
    const Int seconds = std::min(saturatingDifference(app.serverClock->g_getCursvTime(), since), getMaxXSTimeOff());
    return {getStrTimeByS(seconds), seconds};
}

}  // namespace lair
