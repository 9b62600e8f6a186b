// The clock, the heartbeat and the count of days.

#include "devserver/Feature.h"
#include "proto/request_time.h"
#include "proto/response_time.h"

namespace lair::devserver {
namespace {

// In seconds, either way: at a server time of 1000 a client's 985 to 1015 passes, while 984 or
// 1016 counts as astray.
constexpr Int kClockTolerance = 15;

// Serves frozen accounts too: they get the time as others do, plus the mark and the text that tell
// them so.
void setClock(Call& call, const proto::request_time& request) {
    proto::response_time answer{.status = TimeAnswer::setClock,
                                .nValue = call.now,
                                .playerStatus = 0,
                                .gVersion = call.scriptVersion(),
                                .nType = request.nType};
    if (call.account.frozen) {
        answer.playerStatus = TimeAnswer::kFrozenPlayer;
        answer.szerror = "账号已被冻结";
    }
    call.answer(answer);
}

void heartbeat(Call& call, const proto::request_time& request) {
    // Only setClock() reports the freeze, so a frozen account gets its answer, and no Heartbeat is
    // raised for it.
    if (call.account.frozen) return setClock(call, request);
    call.raise(Heartbeat{});
    const bool outdated = request.nValue && request.nValue != call.scriptVersion();
    // Setting the clock restarts the client's ticker, so it is done only for one that has stood still, as it does in
    // the background.
    const bool astray = request.nValue2 &&
                        (request.nValue2 < call.now - kClockTolerance || request.nValue2 > call.now + kClockTolerance);
    // An outdated script wins over a wrong clock, as the answer has room for one status.
    if (astray && !outdated) return setClock(call, request);
    call.answer(
        proto::response_time{.status = outdated ? TimeAnswer::outdated : TimeAnswer::nothing, .nType = request.nType});
}

void countDay(Call& call, const NewDay&) {
    ++call.player.values[otherDBMsgID::loginDate];
    call.countLifetime(g_TaskStatisticsType::Achivement_LoginDate);
}

void countLogin(Call& call, const LoggedIn&) {
    call.countDaily(g_TaskStatisticsType::Daily_Login);
}

}  // namespace

void addTime(Features& features) {
    features.on(TimeRequest::enterGame, setClock);
    features.on(TimeRequest::setClock, setClock);
    features.on(TimeRequest::heartbeat, heartbeat);
    // Order::First puts both counts ahead of observers registered without an order, so those can
    // rely on counts that include the new day or login.
    features.observe(countDay, Order::First);
    features.observe(countLogin, Order::First);
}

}  // namespace lair::devserver
