#pragma once

#include "app/views/leftover/Context.h"

namespace lair::leftover {

/// The price of a hero's next level, and the check before buying it. Nothing loads it.
class heroConTrol {
public:
    explicit heroConTrol(Context& context) : env(context) {}

    /// The coins for one level, by default the hero's own.
    Int mathheroLevUpCoin(Int hero, Number level = {}) const;
    /// Whether the hero may level up. Unless `silent`, it asks the server or says why not.
    bool heroLevUp(Int hero, bool silent = false) const;

private:
    Context& env;
};

}  // namespace lair::leftover
