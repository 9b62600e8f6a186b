/*
 * Settles a reported video around the feature's own reward, and keeps the permits that follow-up
 * requests use up.
 */
#include "devserver/rules/Videos.h"

#include <set>

#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "player/formulas/Vip.h"
#include "proto/response_videoAD.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

struct Permits {
    static constexpr const char* kName = "videoPermits";

    std::set<Int> kinds;
};

/// The report does not tell of a skip, but a client that can skip always does.
bool skippedWithTicket(const Player& player, std::optional<Int> kind) {
    // A report without a kind differs from `lilianAdsDel` too, so it can cost a ticket.
    return kind != g_tbAdsReward::lilianAdsDel && !formulas::holdsAdFreeCard(player) &&
           valueIn(player.goodsTbMsg, GoodsId::adSkipTicket) > 0;
}

}  // namespace

void rewardVideo(Call& call, const proto::request_videoAD& report, VideoReward reward) {
    if (report.status != VideoReport::watched) return;
    // Decided before the reward, so that a ticket which the reward itself grants is not taken for
    // the one used.
    if (skippedWithTicket(call.player, report.resultType)) call.charge(GoodsId::adSkipTicket, 1);
    call.countDaily(g_TaskStatisticsType::Daily_zsAdsNum);
    call.countLifetime(g_TaskStatisticsType::Achivement_adsNums);
    record(call, Deed::videoWatched);
    reward(call, report.value);
    call.answer(proto::response_videoAD{.status = Status::ok, .value = report.value, .resultType = report.resultType});
}

void leavePermit(Call& call, Int kind) {
    call.state<Permits>().kinds.insert(kind);
}

bool takePermit(Call& call, Int kind) {
    // Asking uses the permit up: the erase returns 1 the first time and 0 after that.
    return call.state<Permits>().kinds.erase(kind) > 0;
}

}  // namespace lair::devserver
