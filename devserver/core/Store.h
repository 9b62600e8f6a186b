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
    Account& change(Int userId);
    States& changeWorld();

    void save();

private:
    Keyed<Account> accounts_;
    States world_;
    std::set<Int> changed_;
    bool worldChanged_ = false;
    storage::Database database_;
};

}  // namespace lair::devserver
