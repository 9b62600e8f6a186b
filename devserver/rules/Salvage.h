#pragma once

#include "devserver/core/Call.h"

namespace lair::devserver {

/// Pays for a decomposed piece in materials, and counts the deed. Its runes are lost with it.
void salvage(Call& call, const equInfo& piece);

}  // namespace lair::devserver
