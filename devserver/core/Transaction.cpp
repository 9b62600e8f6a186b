#include "devserver/core/Transaction.h"

namespace lair::devserver {

Transaction::~Transaction() {
    for (auto& [id, account] : before_) {
        if (account) {
            realm.store.change(id) = std::move(*account);
        } else {
            realm.store.discard(id);
        }
    }
    if (worldBefore_) realm.store.changeWorld() = std::move(*worldBefore_);
}

Call& Transaction::on(Int userId) {
    Account& account = realm.store.change(userId);
    before_.try_emplace(userId, account);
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
    before_.clear();
    worldBefore_.reset();
    return std::move(letters_);
}

}  // namespace lair::devserver
