/*
 * Takes in the sign-in calendar and raises the bubble for an unsigned day.
 */
#include "app/gData/tbMsg/qianDaoInfoMsg.h"

#include "app/gData/tbMsg/RecordHooks.h"
#include "proto/qiandaoDayInfo.h"
#include "public/define/TaskKeys.h"

namespace lair {

void qianDaoInfoMsg::setqianDaoInfoTbMsgAll(const WireMap<proto::qiandaoDayInfo>& days) {
    replaceIfSent(player().signInDays, days);
}

void qianDaoInfoMsg::isMaopao() const {
    // The lifetime sign-in count is the key of the day: at 5, record 5 decides.
    const Int today = player().lifetimeCount(g_TaskStatisticsType::Achivement_qiandao);
    if (!valueIn(player().signInDays, today).signedIn()) app.recordHooks->raiseSignInBubble();
}

}  // namespace lair
