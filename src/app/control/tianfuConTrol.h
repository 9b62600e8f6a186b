#pragma once

#include "app/control/Rules.h"
#include "app/gData/tbMsg/tianfuMsg.h"

namespace lair {

/// Tells the rules what the player's talents add up to.
class tianfuConTrol {
public:
    explicit tianfuConTrol(const Rules& context) : app(context) {}

    /// The sum of a `Talent` over the tree; 0 when none is learnt.
    double getTianfuOpenValue(Int talent) const { return app.g_tianfuMsg->sum(talent); }
    void reloadTbTfValue() const { app.g_tianfuMsg->forgetSums(); }

private:
    const Rules& app;
};

}  // namespace lair
