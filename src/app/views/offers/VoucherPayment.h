#pragma once

#include "app/views/App.h"
#include "platform/core/Int.h"

namespace lair {

/// Buys an offer of `chongzhi_D` with vouchers. A player who holds too few is asked whether to go and get more.
void g_DaojzIap(const App& app, Int offerId);

}  // namespace lair
