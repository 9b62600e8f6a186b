#pragma once

#include <optional>
#include <string_view>

#include "app/control/Rules.h"
#include "app/control/bat/BattleView.h"

namespace lair {

/// What a raider says at this moment. Mostly nothing: raiders talk in the first dungeon only, and less with each floor.
std::optional<std::string_view> drawRaiderLine(const Rules& app, EnemyTalkStatus moment);

}  // namespace lair
