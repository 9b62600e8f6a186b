#pragma once

#include "devserver/core/Account.h"

namespace lair::devserver {

/// What other players see of an account, on the rank list and on the islands.
inline rankUserInfo standingOf(const Account& account) {
    const Player& player = account.player;
    return {.id = account.id,
            .nickName = account.nickname,
            .roleLev = player.level(),
            .maxMap = {player.bestFloor(1)},
            .jinhuaLev = player.evolution(),
            .zslevel = player.rebirths(),
            .zuanshilev = player.rebirths(),
            .bossID = player.roleId(),
            .Bianyi = player.isVariant() ? 1 : 0};
}

}  // namespace lair::devserver
