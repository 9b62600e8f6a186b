// The coins that the dungeon battle gathers in the treasury. The client counts them kill by kill; the server keeps a
// rougher count, so that they survive a login, and believes the client as far as the time allows.

#include <algorithm>

#include "cfg/map_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/DungeonEvents.h"
#include "player/formulas/Dungeon.h"
#include "proto/request_geBatMsg.h"
#include "proto/response_geBatMsg.h"
#include "public/number/NumberText.h"
#include "public/number/Whole.h"

namespace lair::devserver {
namespace {

/// No battle clears more than a wave with each firing of its loop.
constexpr Int kMostWavesPerSecond = 20;
constexpr Int kSecondsPerOfflineKill = 2;
constexpr Int kLongestPaidAbsence = Int{12} * 3600;

struct Reckoning {
    static constexpr const char* kName = "treasury";

    Int reckonedAt = 0;
    /// The kills that were possible since the last claim and have not been reported.
    Int unreported = 0;
};

Int wholeOf(std::string_view digits) {
    return std::max<Int>(floorToInt(toNumber(digits).value_or(0)), 0);
}

Int stored(const Call& call) {
    return wholeOf(valueIn(call.player.strings, otherStrDBMsgID::baokuValue1));
}

/// Below 0 when it is overfull.
Int roomLeft(const Call& call) {
    return floorToInt(formulas::treasuryCapacity(call.player.treasuryLevel()).toDouble()) - stored(call);
}

Int coinsPerKill(const Call& call) {
    return std::max<Int>(formulas::coinsPerKill({call.player, call.tables}), 1);
}

/// How many more kills can have paid into the treasury by now. The last one may overfill it, and the two counts need
/// not agree on which that is.
Int possibleKills(Call& call) {
    auto& reckoning = call.state<Reckoning>();
    const Int wave = call.tables.rowOrBlank<cfg::map_D>(call.player.dungeon()).maxEnemy;
    reckoning.unreported += (call.now - std::exchange(reckoning.reckonedAt, call.now)) * kMostWavesPerSecond * wave;
    return std::max<Int>(std::min(reckoning.unreported, roomLeft(call) / coinsPerKill(call) + 2), 0);
}

/// The client has counted these coins itself, and a push would overwrite its count.
void storeQuietly(Call& call, Int coins) {
    call.push();
    call.player.strings[otherStrDBMsgID::baokuValue1] = std::to_string(stored(call) + coins);
    call.player.values[otherDBMsgID::leaveGameTime] = call.now;
    call.skipPush();
}

void syncCount(Call& call, const proto::request_geBatMsg& request) {
    const Int reported = std::max<Int>(request.value.value_or(0), 0);
    const Int kills = std::min(reported, possibleKills(call));
    call.state<Reckoning>().unreported -= kills;
    storeQuietly(call, kills * coinsPerKill(call));
    record(call, Deed::raiderKilled, kills);
    call.raise(BattleReported{});
    call.answer(proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::treasurySynced});
}

void offlineGains(Call& call, const proto::request_geBatMsg&) {
    const Int away = std::min(std::exchange(call.account.secondsAway, 0), kLongestPaidAbsence);
    const Int coins = std::min(away / kSecondsPerOfflineKill * coinsPerKill(call), roomLeft(call));
    if (coins <= 0) return;
    storeQuietly(call, coins);
    call.answer(proto::response_geBatMsg{
        .status = Status::ok, .nType = BattleAnswer::offlineGains, .strValue = std::to_string(coins)});
}

void claim(Call& call, const proto::request_geBatMsg& request) {
    const Int counted = stored(call);
    const Int coins = coinsPerKill(call);
    const Int paid = std::min(wholeOf(request.valueStr.value_or("")), counted + possibleKills(call) * coins);
    call.state<Reckoning>().unreported = 0;

    call.grant(g_resCfgId::coin, paid);
    for (const Int id : {otherStrDBMsgID::baokuValue1, otherStrDBMsgID::baokuValue2}) {
        call.player.strings[id] = "0";
        call.repeatString(id);
    }
    if (paid - counted >= coins) record(call, Deed::raiderKilled, (paid - counted) / coins);
    if (paid > 0) record(call, Deed::treasuryClaimed);
    call.answer(proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::treasuryClaimed});
}

void raiseLevel(Call& call, const proto::request_geBatMsg&) {
    const Int level = call.player.treasuryLevel();
    call.charge(g_resCfgId::coin, formulas::treasuryUpgradeCoins(level));
    call.player.lists[tbIntegerKEy::baokulev].set(1, level + 1);
    call.answer(proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::treasuryRaised});
}

void startReckoning(Call& call, const LoggedIn&) {
    call.state<Reckoning>() = {.reckonedAt = call.now};
}

}  // namespace

void addTreasury(Features& features) {
    features.on(BattleRequest::syncTreasury, syncCount);
    features.on(BattleRequest::offlineGains, offlineGains);
    features.on(BattleRequest::claimTreasury, claim);
    features.on(BattleRequest::raiseTreasury, raiseLevel);
    features.observe(startReckoning);
}

}  // namespace lair::devserver
