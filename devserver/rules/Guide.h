#pragma once

#include "devserver/core/Call.h"

namespace lair::devserver {

inline constexpr Int kGuideGroupFinished = 1;

/// Marks every guide group that starts by itself as finished, without its rewards.
void skipGuide(Call& call);

}  // namespace lair::devserver
