/*
 * Runs the shared islands: players occupy or join them, are paid for what their stays gather, and
 * wear them out. The islands lie in the world state but each stay lies in its player's values, so
 * a change of resident has to touch both. A move first goes through `leave`, which settles the old
 * stay, and `startStay` then writes the new one. Whoever is sent away by another player gets an
 * end time, and `settleStay` later pays up to it.
 */
#include "devserver/rules/Sea.h"

#include <algorithm>

#include "cfg/daoyu_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Standing.h"
#include "proto/response_daoyuInfo.h"

namespace lair::devserver {
namespace {

struct Sea {
    static constexpr const char* kName = "sea";

    Keyed<islandInfo> islands;
    Int filledOnDay = 0;
};

Int secondsLeft(const Call& call, const islandInfo& island) {
    return formulas::islandCapacity(call.tables, island) - island.countResTime;
}

// Tickets and vouchers come as one grant and count towards the day under their kind. The other
// prizes are drawn one by one, so the same one can come twice.
void givePrizes(Call& call, IslandKind kind, Int count) {
    const Player& player = call.player;
    if (kind == IslandKind::skipTickets || kind == IslandKind::vouchers) {
        call.countDaily(g_TaskStatisticsType::Daily_DaoyuReward, static_cast<Int>(kind), count);
        return give(call, kind == IslandKind::vouchers ? GoodsId::voucher : GoodsId::adSkipTicket, count);
    }
    const std::vector<Int> choices = kind == IslandKind::pets
                                         ? petsFoundIn(call.tables, 1, player.value(otherDBMsgID::tongshuai))
                                         : equipmentFoundOn(call.tables, 1, player.bestFloor(1));
    for (Int prize = 0; prize < count; ++prize) give(call, pickOne(call.random, choices));
}

// Id 0 clears the stay. Any other id starts the clock at now, so that seconds already paid are not
// paid again.
void startStay(Call& call, Int islandId) {
    call.player.values[otherDBMsgID::daoyukey] = islandId;
    call.player.values[otherDBMsgID::daoyuStarTime] = islandId > 0 ? call.now : 0;
    call.player.values[otherDBMsgID::daoyuEndTime] = 0;
}

/// Ends another player's stay, and keeps its yield for them.
void sendAway(Call& call, const islandInfo& island, Int userId) {
    Call& resident = call.other(userId);
    const Int start = resident.player.value(otherDBMsgID::daoyuStarTime);
    // The end is capped by what the island still holds, not simply set to now: a start at 1000,
    // 300 seconds left and a now of 1500 give 1300. `island.countResTime` must therefore not yet
    // include the digging that ends this stay.
    resident.player.values[otherDBMsgID::daoyuEndTime] = start + secondsGathered(call, island, start);
}

/// Those who were attached have nobody left to stay with.
void vacate(Call& call, islandInfo& island) {
    island.userID = 0;
    for (const Int userId : std::exchange(island.tbYifu, {})) {
        sendAway(call, island, userId);
        Call& resident = call.other(userId);
        resident.answer(proto::response_daoyuInfo{.status = Status::ok,
                                                  .nType = IslandAnswer::collected,
                                                  .daoyuInfo = {{{island.id, toWire(shownIsland(call, island.id))}}}});
    }
}

// Leaves the player's own values as `settleStay` set them, so callers must follow with
// `startStay`. If settling has already ended the stay, the key is 0 and no island is left to
// update.
void leave(Call& call) {
    settleStay(call);
    islandInfo* island = findIn(islands(call), call.player.value(otherDBMsgID::daoyukey));
    if (!island) return;
    if (island->userID == call.account.id) return vacate(call, *island);
    std::vector<Int> attached = island->tbYifu.entries();
    std::erase(attached, call.account.id);
    island->tbYifu = Slots(std::move(attached));
}

}  // namespace

Keyed<islandInfo>& islands(Call& call) {
    Sea& sea = call.world<Sea>();
    // The exchange marks today as filled while it compares the day before, so only the first call
    // of a day refills. Occupants and attached players are kept, and their stays run on.
    if (std::exchange(sea.filledOnDay, call.today()) == call.today()) return sea.islands;
    for (const cfg::daoyu_D& row : call.tables.getCfgMsg<cfg::daoyu_D>()) {
        islandInfo& island = sea.islands[row.key];
        island.id = island.cfgID = row.key;
        island.countResTime = island.resStatus = 0;
    }
    return sea.islands;
}

islandInfo& islandAt(Call& call, Int id) {
    return existing(findIn(islands(call), id), "岛屿不存在");
}

islandInfo shownIsland(Call& call, Int id) {
    // A copy, so that the standing and the look never get into the shared state.
    islandInfo island = islandAt(call, id);
    if (const Account* occupant = findIn(call.accounts(), island.userID)) island.tbUserMsg = standingOf(*occupant);
    // Rounds down: 5000 of 7200 seconds used gives 15000 / 7200 = 2. The lower bound of 1 prevents
    // a division by zero.
    const Int thirdsTaken = 3 * island.countResTime / std::max<Int>(formulas::islandCapacity(call.tables, island), 1);
    island.status = islandInfo::kRich + thirdsTaken;
    return island;
}

Int secondsGathered(const Call& call, const islandInfo& island, Int start) {
    return std::max<Int>(std::min(call.now - start, secondsLeft(call, island)), 0);
}

// `seconds` is taken as it comes, so callers cap it first. Each part is rounded down on its own: 3
// prizes at 50 percent pay 1.
bool payYield(Call& call, const islandInfo& island, Int seconds, Int percent) {
    const formulas::IslandYield full = formulas::islandYield({call.player, call.tables}, island, seconds);
    const Int materials = full.materials * percent / 100;
    const Int fragments = full.redFragments * percent / 100;
    const Int prizes = full.prizes * percent / 100;
    if (materials > 0)
        give(call, island.kind() == IslandKind::pets ? GoodsId::beastFruit : GoodsId::blackIron, materials);
    if (fragments > 0) give(call, GoodsId::redFragment, fragments);
    if (prizes > 0) givePrizes(call, island.kind(), prizes);
    return materials > 0 || fragments > 0 || prizes > 0;
}

bool settleStay(Call& call) {
    islandInfo* island = findIn(islands(call), call.player.value(otherDBMsgID::daoyukey));
    if (!island) return false;
    const Int start = call.player.value(otherDBMsgID::daoyuStarTime);
    // Somebody else has ended this stay, so the stored end counts and the island itself is not
    // worn.
    if (!island->houses(call.account.id)) {
        payYield(call, *island, call.player.value(otherDBMsgID::daoyuEndTime) - start);
        startStay(call, 0);
        return true;
    }

    const Int seconds = secondsGathered(call, *island, start);
    const bool paid = payYield(call, *island, seconds);
    startStay(call, island->id);
    // Only the occupant's digging wears an island out.
    if (island->userID != call.account.id) return paid;
    // Compared before the seconds are added below: with 3600 in all, 3000 used and 900 passed,
    // both sides are 600.
    const bool emptied = seconds == secondsLeft(call, *island);
    if (emptied) {
        island->resStatus = islandInfo::kResting;
        // Must come before `countResTime` grows, or `sendAway` would find nothing left and the
        // attached players would lose their yield.
        vacate(call, *island);
        startStay(call, 0);
    }
    island->countResTime += seconds;
    island->nTime = call.now;
    return paid || emptied;
}

void occupy(Call& call, islandInfo& island) {
    // Comes first because it also gives up this very island if the player already holds it.
    leave(call);
    if (island.occupied()) sendAway(call, island, island.userID);
    island.userID = call.account.id;
    island.nTime = call.now;
    startStay(call, island.id);
}

void attachTo(Call& call, islandInfo& island) {
    // Takes the player off any list before the size is read, so joining the same island again
    // makes no second entry.
    leave(call);
    island.tbYifu.set(island.tbYifu.size() + 1, call.account.id);
    startStay(call, island.id);
}

}  // namespace lair::devserver
