/*
 * Limits how often the rank list is requested.
 */
#include "app/gData/tbMsg/rankMsg.h"

#include "app/msg/svSendMsgControl.h"
#include "platform/core/Clock.h"

namespace lair {

namespace {

constexpr Int kFreshSeconds = 600;
constexpr Int kRows = 20;

}  // namespace

bool rankMsg::getSendTime() {
    const Int now = app.clock.seconds();
    // An age of 599 seconds still counts as fresh, 600 does not. While the own rank is unknown,
    // age is ignored and the requests go out.
    if (myRank_ && sendTime_ && now - *sendTime_ < kFreshSeconds) return true;
    app.g_svSendMsgControl->request_rankInfo(RankRequest::list, {}, 0, kRows - 1);
    app.g_svSendMsgControl->request_rankInfo(RankRequest::ownRank);
    sendTime_ = now;
    return false;
}

}  // namespace lair
