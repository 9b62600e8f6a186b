/*
 * Replaces the daily tasks and achievements with the server's lists, and works out the daily level
 * from an experience figure.
 */
#include "app/gData/tbMsg/dalitInfoMsg.h"

#include "proto/achieveInfo.h"
#include "proto/lilianInfo.h"
#include "public/define/ServerKeys.h"

namespace lair {

void dalitInfoMsg::setdalitInfoTbMsgAll(const WireMap<proto::lilianInfo>& tasks) {
    replaceIfSent(player().dailyTasks, tasks);
}

void dalitInfoMsg::setchengjiuTbMsgAll(const WireMap<proto::achieveInfo>& achievements) {
    replaceIfSent(player().achievements, achievements);
}

formulas::DailyLevel dalitInfoMsg::mathDalitLev(std::optional<Int> experience) const {
    // A given experience of 0 is used as it is; the player's stored figure steps in only when the
    // argument is absent.
    return formulas::dailyLevel(self(), experience.value_or(player().value(otherDBMsgID::daliyExp)));
}

}  // namespace lair
