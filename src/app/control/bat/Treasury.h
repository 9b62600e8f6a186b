#pragma once

#include <optional>

#include "app/control/Rules.h"
#include "public/number/BigNum.h"

namespace lair {

/// The coins that kills gather until the player claims them. The client counts ahead; the server has the last word.
class Treasury {
public:
    /// How often the battle field calls `sync`.
    static constexpr double kSyncSeconds = 30;
    static constexpr Int kSecondsBetweenClaims = 25;

    explicit Treasury(const Rules& context) : app(context) {}

    const BigNum& coins() const;
    /// Takes the amount from the player's records again, and forgets the accruals not yet reported.
    void reload();

    /// Adds one kill's coins, all of them, unless the treasury is full.
    void baokuAddRes();
    /// Reports the accruals since the last report.
    void sync(Int dungeon);

    /// Asks for the coins. Too soon after the last claim it sends nothing and gives the seconds still to wait.
    std::optional<Int> claim();

    /// Asks what was earned while the player was away.
    void getOff(Int dungeon) const;
    /// Adds what the answer named, once the player has confirmed it.
    void addOfflineGains(const BigNum& gains);

private:
    void deposit(const BigNum& amount);

    const Rules& app;
    /// Accruals since the last sync.
    Int countResD_ = 0;
    /// When the last claim was sent, by the server's clock.
    std::optional<Int> getTime_;
};

}  // namespace lair
