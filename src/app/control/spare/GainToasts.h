#pragma once

#include "app/control/Rules.h"
#include "platform/core/Int.h"

// No screen needs these at present.

namespace lair {

/// A toast that names something gained, in the colour of its quality.
void getTishiActionBycfgID(const Rules& app, Int cfgId);
inline void getScTishiActionBycfgID(const Rules& app, Int cfgId) {
    getTishiActionBycfgID(app, cfgId);
}

}  // namespace lair
