#pragma once

#include "platform/core/Int.h"

/// How the player signs in: the `type` of the login request and of its answer.
namespace lair::g_LoginType {
inline constexpr Int loginTypeNone = 0;
inline constexpr Int loginTypeQQAuth = 1;
inline constexpr Int loginTypeQQToken = 2;
inline constexpr Int loginTypeWeiXinAuth = 3;
inline constexpr Int loginTypeWeiXinToken = 4;
inline constexpr Int loginTypeVisitor = 5;
inline constexpr Int loginTypeGM = 6;
inline constexpr Int loginTypeQQAndroid = 10;
}  // namespace lair::g_LoginType
