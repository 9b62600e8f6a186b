// Treasure exploration. Whoever has collected every treasure gets a fresh list the next day.

#include "cfg/baozangName_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Videos.h"
#include "player/formulas/Rewards.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/response_getBaozangMsg.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

constexpr Int kCollectedByVeteran = 3;

// Null when no treasure is left to explore, be the list finished or not yet laid out.
treasureInfo* currentOf(Call& call) {
    return findIn(call.player.treasures, formulas::currentTreasure(call.player));
}

// Only the current treasure can be doubled or collected. Collecting moves the current one on, so a
// repeated request for the old id is refused.
treasureInfo& requested(Call& call, const proto::request_getBaozangMsg& request) {
    treasureInfo& treasure = existing(currentOf(call), "宝藏已全部探索完毕");
    require(request.id == treasure.id, "这不是正在探索的宝藏");
    return treasure;
}

void send(Call& call, Int nType, const Keyed<treasureInfo>& treasures) {
    call.answer(proto::response_getBaozangMsg{.status = Status::ok, .nType = nType, .baozInfo = toWire(treasures)});
}

/// Gives the treasure whose exploration has begun, if any is left.
const treasureInfo* startExploring(Call& call) {
    treasureInfo* next = currentOf(call);
    if (next) next->startTime = call.now;
    return next;
}

// Lays out the whole table afresh. Ids run from 1 in table order, each being the size so far plus
// one: the third row gets 3. No exploration has begun yet, so callers follow up with
// startExploring().
void bury(Call& call) {
    call.player.treasures.clear();
    for (const auto& row : call.tables.getCfgMsg<cfg::baozangName_D>()) {
        const Int id = std::ssize(call.player.treasures) + 1;
        call.player.treasures[id] = {.id = id,
                                     .goodsID = row.goodsID,
                                     .number = row.number,
                                     .yanse = row.yanse.value_or(0),
                                     .nameCfgID = row.key};
    }
}

void doubleReward(Call& call, const proto::request_getBaozangMsg& request) {
    treasureInfo& treasure = requested(call, request);
    require(treasure.status != treasureInfo::kDoubled, "已经是双倍");
    require(call.countDaily(g_TaskStatisticsType::Daily_baozangDoubleNum) <= tbGameConst::bzShuangNum,
            "今日双倍次数已满");
    // Comes last, so that a request refused above leaves the video's permit unused.
    require(takePermit(call, g_tbAdsReward::bzDouble), "请先观看广告");
    treasure.status = treasureInfo::kDoubled;
    // The doubled number is stored, so collecting needs no case for it: 50 becomes 100 here and is
    // given as 100.
    treasure.number *= 2;
    send(call, TreasureAnswer::doubled, {{treasure.id, treasure}});
}

void collectTreasure(Call& call, const proto::request_getBaozangMsg& request) {
    treasureInfo& treasure = requested(call, request);
    const Int duration = call.tables.rowOrBlank<cfg::baozangName_D>(treasure.nameCfgID).nTime;
    require(call.now >= treasure.startTime + duration, "还没有探索完毕");
    // Has to be set before startExploring(), which would otherwise find this treasure again. It
    // may overwrite kDoubled, whose effect is already in the number.
    treasure.status = treasureInfo::kCollected;
    give(call, treasure.goodsID, treasure.number, treasure.yanse);
    record(call, Deed::treasureCollected);

    Keyed<treasureInfo> changed{{treasure.id, treasure}};
    // Copied once its start time is set. After the last treasure there is no next one, and only
    // the collected one is sent.
    if (const treasureInfo* next = startExploring(call)) changed[next->id] = *next;
    send(call, TreasureAnswer::collected, changed);
}

// An empty list has no current treasure either, so this lays out a player's first list too.
void renew(Call& call, const NewDay&) {
    if (currentOf(call)) return;
    bury(call);
    startExploring(call);
    send(call, TreasureAnswer::all, call.player.treasures);
}

// The veteran's first three are marked before startExploring(), so that the fourth becomes the
// current one.
void seed(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::Veteran) return;
    bury(call);
    for (auto& [id, treasure] : call.player.treasures) {
        if (id <= kCollectedByVeteran) treasure.status = treasureInfo::kCollected;
    }
    startExploring(call);
}

}  // namespace

void addTreasures(Features& features) {
    features.on(TreasureRequest::doubleReward, doubleReward);
    features.on(TreasureRequest::collect, collectTreasure);
    features.observe(renew);
    features.observe(seed);
}

}  // namespace lair::devserver
