#include "soak/Differences.h"

#include <fmt/format.h>

#include <set>

#include "player/Player.h"
#include "player/Wire.h"
#include "proto/equInfo.h"
#include "proto/petInfo.h"
#include "proto/spiritSlotInfo.h"
#include "proto/talentInfo.h"
#include "public/define/ServerKeys.h"

namespace lair::soak {
namespace {

/// Without those that the client itself reports, and the time of leaving, which the server stamps at every sync.
Keyed<Int> storedValues(const Player& player) {
    Keyed<Int> values = player.values;
    using namespace otherDBMsgID;
    for (const Int id : {addCLXY, addCoinXY, tongshuai, leaveGameTime}) values.erase(id);
    return values;
}

Keyed<Int> growth(const Player& player) {
    return {{1, player.level()}, {2, player.evolution()}, {3, player.rebirths()}, {4, player.roleId()}};
}

Keyed<Int> worn(const Player& player) {
    Keyed<Int> pieces;
    for (Int slot = 1; slot <= kWornSlots; ++slot) pieces[slot] = player.tbZbID[slot];
    return pieces;
}

}  // namespace

std::vector<std::string> differences(const Player& client, const Player& server) {
    std::vector<std::string> found;
    // An entry that one side lacks equals an empty one on the other.
    const auto compare = [&](std::string_view name, auto recordsOf) {
        auto ours = std::invoke(recordsOf, client);
        auto theirs = std::invoke(recordsOf, server);
        std::set<Int> ids;
        for (const auto& [id, entry] : ours) ids.insert(id);
        for (const auto& [id, entry] : theirs) ids.insert(id);
        for (const Int id : ids) {
            if (ours[id] != theirs[id]) found.push_back(fmt::format("{} {}", name, id));
        }
    };
    compare("resource", &Player::resources);
    compare("value", storedValues);
    compare("list", &Player::lists);
    compare("growth", growth);
    compare("worn slot", worn);
    compare("role skill", &Player::skillLevels);
    compare("goods", &Player::goodsTbMsg);
    compare("rune", &Player::runeTbMsg);
    compare("skill book", &Player::petSkillTbMsg);
    compare("counter", &Player::counters);
    compare("talent", [](const Player& player) { return toWire(player.talents); });
    compare("equipment", [](const Player& player) { return toWire(player.equipment); });
    compare("pet", [](const Player& player) { return toWire(player.pets); });
    compare("spirit slot", [](const Player& player) { return toWire(player.spiritSlots); });
    return found;
}

}  // namespace lair::soak
