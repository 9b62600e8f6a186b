#pragma once

#include <string>

#include "devserver/core/States.h"
#include "player/Player.h"

namespace lair::devserver {

/// Logs in to the seeded veteran, a game master from whom every screen is reachable.
inline constexpr const char* kVeteranOpenid = "veteran";
/// The account of every login that names none.
inline constexpr const char* kLocalOpenid = "local";

inline constexpr Int kVeteranId = 1000;
/// The bots follow the veteran, weakest first; real players follow them.
inline constexpr Int kFirstBotId = kVeteranId + 1;
inline constexpr Int kBotCount = 24;

/// Who an account belongs to, and what the server keeps about it that the client has no record for.
struct Profile {
    Int id = 0;
    std::string openid;  ///< Empty for a bot, so that nobody can log in to one.
    std::string nickname;
    Int sex = 0;
    bool gm = false;
    bool frozen = false;
    std::string deviceuid;  ///< Of the last login's connection; only that device may reconnect.
    Int createdAt = 0;
    Int lastLoginAt = 0;
    Int lastSeenAt = 0;   ///< The time of the last request; 0 before the first.
    Int secondsAway = 0;  ///< Time without heartbeats. Whoever pays for it sets it back to 0.
    Int day = 0;          ///< The day that the daily counters belong to.
    Int lastId = 0;       ///< The last id given to a pet, a piece of equipment or a mail.
    Keyed<Int> guide;     ///< Status by guide group.

    bool isBot() const { return openid.empty(); }
};

/// Everything about one player.
struct Account : Profile {
    Player player;
    States states;
};

}  // namespace lair::devserver
