// The operator's statistics: who has joined, and what they have bought.

#include "devserver/Feature.h"
#include "devserver/rules/Recharges.h"
#include "proto/request_cmdMsg.h"
#include "proto/response_cmdMsg.h"

namespace lair::devserver {
namespace {

struct Purchase {
    Int buyer = 0;
    Int offer = 0;
    Int time = 0;
};

/// The latest purchases, oldest first.
struct Ledger {
    static constexpr const char* kName = "ledger";
    std::vector<Purchase> purchases;
};
constexpr std::size_t kLedgerLength = 200;

// Adds at the back and drops at the front, so the order stays oldest first and one erase per
// purchase is enough: the 201st entry pushes out the first.
void enterPurchase(Call& call, const Recharged& recharge) {
    auto& purchases = call.world<Ledger>().purchases;
    purchases.push_back({call.account.id, recharge.offer, call.now});
    if (purchases.size() > kLedgerLength) purchases.erase(purchases.begin());
}

// Fills what the two kinds of entry share. The meaning of ntime depends on the caller: the time of
// joining for a player, that of the purchase for a recharge.
template <class Entry>
Entry entryAbout(const Account& account, Int time) {
    Entry entry;
    entry.nickName = account.nickname;
    entry.id = account.id;
    entry.maxMapID = account.player.bestFloor(1);
    entry.jifen = static_cast<Int>(account.player.vipPoints());
    entry.ntime = time;
    return entry;
}

/// A player's two times are those of joining and of the last login.
void report(Call& call, const proto::request_cmdMsg& request) {
    proto::response_cmdMsg answer{.cmd = request.cmd, .status = Status::ok};
    auto& players = answer.dltbInfo.emplace();
    for (const auto& [id, account] : call.accounts()) {
        if (account.isBot()) continue;
        players.push_back(entryAbout<proto::loginStatInfo>(account, account.createdAt));
        players.back().ntime2 = account.lastLoginAt;
    }
    auto& recharges = answer.cztbInfo.emplace();
    for (const Purchase& purchase : call.world<Ledger>().purchases) {
        // The buyer is looked up now, so name, floor and points are those at the moment of the
        // report, while the time is the purchase's. Every buyer in the ledger must still have an
        // account.
        recharges.push_back(entryAbout<proto::rechargeStatInfo>(call.accounts().at(purchase.buyer), purchase.time));
        recharges.back().czID = purchase.offer;
    }
    call.answer(answer);
}

}  // namespace

void addStatistics(Features& features) {
    features.observe(enterPurchase);
    features.on(GmCommand::newPlayer, report);
}

}  // namespace lair::devserver
