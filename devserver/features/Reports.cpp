// What the client reports of itself without waiting for an answer.

#include "devserver/Feature.h"
#include "proto/request_msgString.h"
#include "public/number/NumberText.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

/// From the message box among the leftovers. Like feedback, it has no reader here.
constexpr Int kMessageToGameMasters = 2;

/// Only the three values that the client derives from the role may be written this way.
void reportValue(Call& call, const proto::request_msgString& request) {
    const Int id = request.value1.value_or(0);
    if (id != otherDBMsgID::addCLXY && id != otherDBMsgID::addCoinXY && id != otherDBMsgID::tongshuai) return;
    call.player.values[id] = floorToInt(toNumber(request.value2.value_or("")).value_or(0));
}

}  // namespace

void addReports(Features& features) {
    features.on(ValueRequest::reportValue, reportValue);
    for (const Int code : {ValueRequest::feedback, kMessageToGameMasters, ValueRequest::onlineTime,
                           ValueRequest::reportWin, ValueRequest::newcomerReminder}) {
        features.ignore<proto::request_msgString>(code);
    }
}

}  // namespace lair::devserver
