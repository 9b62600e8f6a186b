#pragma once

#include "app/control/Rules.h"
#include "app/control/bat/OwnedTimer.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

/// What follows a lost wave: the enemies still standing carry off coins in turn, then the battle starts again.
class LossSequence {
public:
    explicit LossSequence(const Rules& context);

    /// Tells the server of the loss and begins, in place of a sequence that is still running.
    void dropCoinLostAll();

private:
    void takeTurn();
    void finish();

    const Rules& app;
    Targets looters_;
    std::size_t turnsTaken_ = 0;
    BigNum stolen_;
    OwnedTimer turns_;
    OwnedTimer deadline_;
};

}  // namespace lair
