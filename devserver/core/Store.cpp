/*
 * Loads all accounts and the world's states from SQLite at the start, serves them from memory and
 * writes back those marked as changed. A transaction first borrows a copy through checkpoint, then
 * edits through change, and at its end returns the copy through keepCheckpoint for the next one to
 * use.
 */
#include "devserver/core/Store.h"

namespace lair::devserver {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, profile BLOB, player BLOB, states BLOB);
    CREATE TABLE IF NOT EXISTS world (id INTEGER PRIMARY KEY, states BLOB);
)";

// Wraps the map in a struct, because pack works on the fields of a struct.
struct SavedStates {
    States::Packed byName;
};

std::string packStates(const States& states) {
    return pack(SavedStates{states.packed()});
}

States unpackStates(std::string_view bytes) {
    SavedStates saved;
    unpack(bytes, saved);
    return States(saved.byName);
}

}  // namespace

Store::Store(storage::Database database) : database_(std::move(database)) {
    database_.execute(kSchema);
    for (auto row = database_.query("SELECT id, profile, player, states FROM accounts"); row.step();) {
        Account& account = accounts_[row.integer(0)];
        unpack<Profile>(row.text(1), account);
        unpack(row.text(2), account.player);
        account.states = unpackStates(row.text(3));
    }
    if (auto row = database_.query("SELECT states FROM world"); row.step()) world_ = unpackStates(row.text(0));
}

const Account* Store::findByOpenid(std::string_view openid) const {
    for (const auto& [id, account] : accounts_) {
        if (!account.isBot() && account.openid == openid) return &account;
    }
    return nullptr;
}

Account& Store::create() {
    // One above the highest id in use: after 41 comes 42. Discarding the newest account frees its
    // id for the next.
    const Int id = accounts_.empty() ? kVeteranId : accounts_.rbegin()->first + 1;
    accounts_[id].id = id;
    return change(id);
}

void Store::discard(Int userId) {
    accounts_.erase(userId);
    checkpoints_.erase(userId);
    // An id left in changed_ would make save throw when it looks up the account.
    changed_.erase(userId);
}

Account& Store::change(Int userId) {
    Account& account = accounts_.at(userId);
    changed_.insert(userId);
    checkpoints_.erase(userId);
    return account;
}

Account Store::checkpoint(Int userId) {
    const Account& account = accounts_.at(userId);
    ++lent_[userId];
    if (auto kept = checkpoints_.extract(userId)) return std::move(kept.mapped());
    return account;
}

// Call this after the last change, since change erases the kept copy. If two transactions borrow
// the same account, the count is 2: the first return lowers it to 1 and its copy is dropped, the
// second brings it to 0 and its copy is kept.
void Store::keepCheckpoint(Int userId, Account checkpoint) {
    const auto lent = lent_.find(userId);
    if (lent == lent_.end()) return;
    if (--lent->second > 0) return;
    lent_.erase(lent);
    if (accounts_.contains(userId)) checkpoints_.insert_or_assign(userId, std::move(checkpoint));
}

States& Store::changeWorld() {
    worldChanged_ = true;
    return world_;
}

void Store::save() {
    if (changed_.empty() && !worldChanged_) return;
    using storage::Blob;
    database_.transaction([this] {
        for (const Int id : changed_) {
            const Account& account = accounts_.at(id);
            database_.run("REPLACE INTO accounts VALUES (?, ?, ?, ?)", id, Blob{pack<Profile>(account)},
                          Blob{pack(account.player)}, Blob{packStates(account.states)});
        }
        if (worldChanged_) database_.run("REPLACE INTO world VALUES (1, ?)", Blob{packStates(world_)});
    });
    // Reached only if the transaction did not throw; after a failure the marks remain and the next
    // save tries the same accounts again.
    changed_.clear();
    worldChanged_ = false;
}

}  // namespace lair::devserver
