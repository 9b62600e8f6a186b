#pragma once

// What the core tells the features that `observe` it. Features tell each other things in the same way: any struct
// can be raised as an event.

#include "platform/core/Int.h"
#include "public/number/BigNum.h"

namespace lair::devserver {

/// An account has been made and wants its contents. Bots and the veteran are made once, at the server's first start.
struct Seeding {
    enum class Kind { NewPlayer, Veteran, Bot };

    Kind kind = Kind::NewPlayer;
    double strength = 0;  ///< For a bot, from 0 for the weakest to 1 for the strongest.
};

/// The veteran and all the bots exist; raised once, on the veteran, for what they share.
struct WorldOpening {};

/// The first login or request of a day, the account's very first included. The daily counters are already empty.
struct NewDay {};

/// Nothing is pushed at a login, since the start-up requests are about to fetch everything.
struct LoggedIn {};

/// Comes about every ten seconds while the game is on screen.
struct Heartbeat {};

struct Charged {
    Int cfgId = 0;
    BigNum amount;
};

struct Granted {
    Int cfgId = 0;
    BigNum amount;
};

/// A request has been handled: the moment to bring up to date whatever follows from the player's records.
struct Handled {};

}  // namespace lair::devserver
