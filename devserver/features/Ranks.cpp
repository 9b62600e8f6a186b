// The rank list: every account by its best floor of the first dungeon.

#include <algorithm>

#include "devserver/Feature.h"
#include "devserver/rules/Standing.h"
#include "proto/request_rankInfo.h"
#include "proto/response_rankInfo.h"

namespace lair::devserver {
namespace {

/// In the order that the client sorts them in.
std::vector<rankUserInfo> ranking(const Call& call) {
    std::vector<rankUserInfo> players;
    // Works on standings made for this request, so the sorting leaves the accounts as they are.
    for (const auto& [id, account] : call.accounts()) players.push_back(standingOf(account));
    // Highest first. Players equal in all three values keep the order of the accounts, so repeated
    // requests agree.
    std::ranges::stable_sort(players, std::greater{}, [](const rankUserInfo& player) {
        return std::tuple(player.maxMap[1], player.zuanshilev, player.jinhuaLev);
    });
    // Ranks start at 1 and no two players share one, even when their values are equal.
    for (Int rank = 0; rankUserInfo & player : players) player.rank = ++rank;
    return players;
}

void list(Call& call, const proto::request_rankInfo& request) {
    Keyed<Int> positions;
    Keyed<rankUserInfo> players;
    for (const rankUserInfo& player : ranking(call)) {
        const Int row = player.rank - 1;
        // The request gives the first and last row, counted from 0 and both included: 0 and 9
        // select ranks 1 to 10. Without either value only the leader is sent.
        if (row < request.value1.value_or(0) || row > request.value2.value_or(0)) continue;
        // The order travels as rank to id and the records as id to player, so neither loses the
        // other's key.
        positions[player.rank] = player.id;
        players[player.id] = player;
    }
    call.answer(proto::response_rankInfo{.status = Status::ok,
                                         .nType = RankAnswer::list,
                                         .tbRank = toWire(positions, &proto::intTable::value),
                                         .tbUserMsg = toWire(players)});
}

void ownRank(Call& call, const proto::request_rankInfo&) {
    const std::vector<rankUserInfo> players = ranking(call);
    // The result is used without a check, which relies on the caller's own account being among
    // `accounts()`.
    const rankUserInfo& own = *std::ranges::find(players, call.account.id, &rankUserInfo::id);
    call.answer(proto::response_rankInfo{.status = Status::ok,
                                         .nType = RankAnswer::ownRank,
                                         .myRank = own.rank,
                                         .tbUserMsg = toWire(Keyed<rankUserInfo>{{own.id, own}})});
}

}  // namespace

void addRanks(Features& features) {
    features.on(RankRequest::list, list);
    features.on(RankRequest::ownRank, ownRank);
}

}  // namespace lair::devserver
