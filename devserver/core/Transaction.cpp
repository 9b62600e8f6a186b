#include "devserver/core/Transaction.h"

#include "devserver/core/Matching.h"

namespace lair::devserver {
namespace {

/// Only what differs is copied, so that putting back or taking note of a small change to a big account stays cheap.
void matchAccount(Account& copy, const Account& model) {
    // An account is matched part by part, so a part that it gains has to be added here.
    static_assert(countFields<Account>() == 3, "an account is its profile, its player and its states");
    match<Profile>(copy, model);
    match(copy.player, model.player);
    copy.states = model.states;
}

}  // namespace

Transaction::~Transaction() {
    for (auto& [id, account] : before_) {
        if (account) {
            matchAccount(realm.store.change(id), *account);
            realm.store.keepCheckpoint(id, std::move(*account));
        } else {
            realm.store.discard(id);
        }
    }
    if (worldBefore_) realm.store.changeWorld() = std::move(*worldBefore_);
}

Call& Transaction::on(Int userId) {
    if (!before_.contains(userId)) before_.emplace(userId, realm.store.checkpoint(userId));
    Account& account = realm.store.change(userId);
    return calls_.try_emplace(userId, *this, account).first->second;
}

Call& Transaction::onNewAccount() {
    const Int userId = realm.store.create().id;
    before_[userId] = std::nullopt;
    return on(userId);
}

States& Transaction::world() {
    States& world = realm.store.changeWorld();
    if (!worldBefore_) worldBefore_ = world;
    return world;
}

std::vector<Letter> Transaction::commit() {
    for (auto& [id, call] : calls_) call.push();
    // The changes stand from here on; what is left is to bring the checkpoints up to date.
    auto checkpoints = std::move(before_);
    before_.clear();
    worldBefore_.reset();
    for (auto& [id, account] : checkpoints) {
        if (!account) continue;
        matchAccount(*account, realm.store.accounts().at(id));
        realm.store.keepCheckpoint(id, std::move(*account));
    }
    return std::move(letters_);
}

}  // namespace lair::devserver
