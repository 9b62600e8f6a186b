// The clock, the heartbeat and the count of days.

#include "devserver/Feature.h"
#include "proto/request_time.h"
#include "proto/response_time.h"

namespace lair::devserver {
namespace {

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
    if (call.account.frozen) return setClock(call, request);
    call.raise(Heartbeat{});
    // Setting the clock would restart the client's ticker every ten seconds.
    const bool outdated = request.nValue && request.nValue != call.scriptVersion();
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
    features.observe(countDay, Order::First);
    features.observe(countLogin, Order::First);
}

}  // namespace lair::devserver
