/*
 * Carries out what a handler asks of one account: it changes the player's holdings in place,
 * raises events for charges and grants, and sends the client the difference between two snapshots
 * of the player. The first snapshot is taken when the Call is built, and each push replaces it.
 * Frames, other accounts and world state go through the transaction.
 */
#include "devserver/core/Call.h"

#include "cfg/goods_D.h"
#include "cfg/petSkill_D.h"
#include "cfg/rune_D.h"
#include "devserver/core/Events.h"
#include "devserver/core/Transaction.h"
#include "public/cfg/Tables.h"
#include "public/number/Whole.h"
#include "public/text/Calendar.h"

namespace lair::devserver {
namespace {

bool isResource(Int cfgId) {
    return g_getTypeByCfgID(cfgId) == g_cfgType::res;
}

/// The counts among which the id belongs.
Keyed<Int>& stockOf(Player& player, Int cfgId) {
    const auto type = g_getTypeByCfgID(cfgId);
    if (type == g_cfgType::goods) return player.goodsTbMsg;
    if (type == g_cfgType::mingwen) return player.runeTbMsg;
    if (type == g_cfgType::petSkill) return player.petSkillTbMsg;
    refuse("物品不存在");
}

// A resource keeps its entry even at zero, while a count that falls to zero is erased, so no empty
// entries are left in the stock maps here.
void setHeld(Player& player, Int cfgId, const BigNum& amount) {
    if (isResource(cfgId)) {
        player.resources[cfgId] = amount;
    } else if (const Int count = floorToInt(amount.toDouble()); count > 0) {
        stockOf(player, cfgId)[cfgId] = count;
    } else {
        stockOf(player, cfgId).erase(cfgId);
    }
}

const std::string& nameOf(const cfg::Tables& tables, Int cfgId) {
    const auto type = g_getTypeByCfgID(cfgId);
    if (type == g_cfgType::mingwen) return tables.rowOrBlank<cfg::rune_D>(cfgId).name;
    if (type == g_cfgType::petSkill) return tables.rowOrBlank<cfg::petSkill_D>(cfgId).name;
    return tables.rowOrBlank<cfg::goods_D>(cfgId).name;
}

/// Amounts often come from a request, where a negative one would turn a price into a gift.
BigNum wholeAmount(const BigNum& amount) {
    // A NaN fails this comparison too and is refused. The fraction is dropped afterwards: 2.9
    // becomes 2, and 0.5 becomes 0, which charge and grant treat as nothing to do.
    require(amount.toDouble() >= 0, "数量错误");
    return floorBigInt(amount);
}

}  // namespace

Call::Call(Transaction& transaction, Account& account)
    : account(account),
      player(account.player),
      tables(transaction.realm.tables),
      random(transaction.realm.random),
      now(transaction.now),
      transaction_(transaction),
      known_(player) {}

Int Call::today() const {
    // Adding the local offset before dividing makes the number change at local midnight: eight
    // hours ahead of UTC, 57600 + 28800 = 86400 gives day 1.
    return (now + localTime(now).tm_gmtoff) / kSecondsPerDay;
}

Int Call::scriptVersion() const {
    return transaction_.realm.scriptVersion;
}

BigNum Call::held(Int cfgId) const {
    return isResource(cfgId) ? player.resource(cfgId) : BigNum(valueIn(stockOf(player, cfgId), cfgId));
}

void Call::charge(Int cfgId, const BigNum& amount) {
    const BigNum price = wholeAmount(amount);
    if (price.toDouble() == 0) return;
    if (!MaxBigInt(held(cfgId), price)) refuse(nameOf(tables, cfgId) + "不足");
    setHeld(player, cfgId, subBigInt(held(cfgId), price));
    // Raised after the deduction, so observers that read the holding see what is left.
    raise(Charged{cfgId, price});
}

void Call::grant(Int cfgId, const BigNum& amount) {
    const BigNum gain = wholeAmount(amount);
    if (gain.toDouble() == 0) return;
    setHeld(player, cfgId, addBigInt(held(cfgId), gain));
    raise(Granted{cfgId, gain});
}

Int Call::countDaily(Int counter, Int level, Int amount) {
    return player.counters[dailyCounterKey(counter, level)] += amount;
}

Int Call::countLifetime(Int counter, Int level, Int amount) {
    return player.counters[lifetimeCounterKey(counter, level)] += amount;
}

void Call::push(Toasts toasts) {
    Known current(player);
    for (auto& frame : pushesBetween(known_, current, toasts)) post(std::move(frame));
    // The snapshot just compared becomes the new baseline, so the next push sends only later
    // changes.
    known_ = std::move(current);
}

const Keyed<Account>& Call::accounts() const {
    return transaction_.realm.store.accounts();
}

Call& Call::other(Int userId) {
    require(accounts().contains(userId), "玩家不存在");
    return transaction_.on(userId);
}

void Call::post(std::string frame) {
    // The account's id goes with the frame, so a Call for another account sends to that player.
    transaction_.post({account.id, std::move(frame)});
}

void Call::raise(std::type_index type, const void* event) {
    transaction_.realm.features.raise(*this, type, event);
}

States& Call::worldStates() {
    return transaction_.world();
}

}  // namespace lair::devserver
