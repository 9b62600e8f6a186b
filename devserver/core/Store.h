#pragma once

#include <set>
#include <string_view>

#include "devserver/core/Account.h"
#include "platform/storage/Database.h"

namespace lair::devserver {

/// Every account, and the state that they share. All of it lives in memory; `save` writes what has changed to SQLite.
class Store {
public:
    /// Throws when the database holds something that it cannot read, and then changes nothing in it.
    explicit Store(storage::Database database);

    const Keyed<Account>& accounts() const { return accounts_; }
    const Account* findByOpenid(std::string_view openid) const;

    /// Makes an empty account with the next user id.
    Account& create();
    /// Takes back an account that was never saved.
    void discard(Int userId);
    /// Drops the account's checkpoint: a change made outside a transaction would leave it behind.
    Account& change(Int userId);
    States& changeWorld();

    /// A copy of the account as it stands, for a transaction to put back if it fails. It is the one that the last
    /// transaction handed back when nothing has changed the account since, so that an account is copied whole only
    /// once. Take it before changing the account.
    Account checkpoint(Int userId);
    /// Takes back a checkpoint that equals the account as it now stands. One that comes back while another
    /// transaction still holds the account is dropped, because that one may still change it.
    void keepCheckpoint(Int userId, Account checkpoint);

    void save();

private:
    Keyed<Account> accounts_;
    States world_;
    Keyed<Account> checkpoints_;
    /// How many transactions hold a checkpoint of each account.
    Keyed<Int> lent_;
    std::set<Int> changed_;
    bool worldChanged_ = false;
    storage::Database database_;
};

}  // namespace lair::devserver
