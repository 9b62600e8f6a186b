#pragma once

#include "platform/core/Int.h"

namespace lair {

// The systems that the client runs on. The desktop build has id 0 wherever it runs.
inline constexpr Int kTargetWindows = 0;
inline constexpr Int kTargetAndroid = 3;
inline constexpr Int kTargetIphone = 4;
inline constexpr Int kTargetIpad = 5;
inline constexpr Int OS_WINDOWS = kTargetWindows;
inline constexpr Int OS_ANDROID = kTargetAndroid;

}  // namespace lair
