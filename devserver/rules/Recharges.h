#pragma once

#include "platform/core/Int.h"

namespace lair::devserver {

/// The event of a player buying an offer that has a price.
struct Recharged {
    Int offer = 0;  ///< Row of `chongzhi_D`.
};

}  // namespace lair::devserver
