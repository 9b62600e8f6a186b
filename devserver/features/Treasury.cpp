// The coins that the dungeon battle gathers in the treasury.

#include "devserver/Feature.h"
#include "proto/request_geBatMsg.h"
#include "proto/response_geBatMsg.h"

namespace lair::devserver {
namespace {

void syncTreasury(Call& call, const proto::request_geBatMsg&) {
    call.answer(proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::treasurySynced});
}

}  // namespace

void addTreasury(Features& features) {
    features.on(BattleRequest::syncTreasury, syncTreasury);
    features.ignore<proto::request_geBatMsg>(BattleRequest::offlineGains);
}

}  // namespace lair::devserver
