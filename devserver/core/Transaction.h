#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Call.h"
#include "devserver/core/Features.h"
#include "devserver/core/Store.h"

namespace lair::devserver {

/// What lasts from one request to the next.
struct Realm {
    const cfg::Tables& tables;
    Random& random;
    Features features;
    Store store;
    Int scriptVersion = 1;
};

/// One frame on its way to a player.
struct Letter {
    Int userId = 0;
    std::string frame;
};

/// One request's work on the realm: all of it happens, or none. Unless it is committed, every account that it touched
/// is put back and nothing is sent, so a handler may charge first and find a reason to refuse later.
class Transaction {
public:
    Transaction(Realm& realm, Int now) : realm(realm), now(now) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    Realm& realm;
    const Int now;

    Call& on(Int userId);
    Call& onNewAccount();
    States& world();
    void post(Letter letter) { letters_.push_back(std::move(letter)); }

    /// Keeps the changes, and gives what has to be sent.
    std::vector<Letter> commit();

private:
    Keyed<Call> calls_;
    /// How to put each account back; one without a past was made here. Each is the store's checkpoint, handed back
    /// at the end.
    Keyed<std::optional<Account>> before_;
    std::optional<States> worldBefore_;
    std::vector<Letter> letters_;
};

}  // namespace lair::devserver
