#include "soak/Differences.h"

#include <fmt/format.h>

#include <set>

#include "player/Player.h"
#include "player/Wire.h"
#include "player/formulas/Recomputation.h"
#include "player/formulas/Role.h"
#include "proto/achieveInfo.h"
#include "proto/collectInfo.h"
#include "proto/equInfo.h"
#include "proto/petInfo.h"
#include "proto/qiandaoDayInfo.h"
#include "proto/spiritSlotInfo.h"
#include "proto/talentInfo.h"
#include "proto/treasureInfo.h"
#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"
#include "public/number/NumberText.h"
#include "public/number/Whole.h"

// Left out, since the login does not bring them and a new client has not yet asked: the daily tasks, the mail, the
// shop and the offers of a recast.

namespace lair::soak {
namespace {

/// What the server holds of the values that the client derives from the role and reports: the last report, as the
/// server reads it. The time of leaving is left out, since the server stamps it at every treasury sync and tells no
/// client.
Keyed<Int> storedValues(const formulas::Subject& who) {
    Keyed<Int> values = who.player.values;
    using namespace otherDBMsgID;
    for (const auto& [id, attribute] :
         {std::pair{addCLXY, RoleAttMsg::addExp}, std::pair{addCoinXY, RoleAttMsg::addCoin},
          std::pair{tongshuai, RoleAttMsg::tongshuai}}) {
        const double reported = std::max(formulas::attribute(who, attribute).number(), 0.0);
        values[id] = floorToInt(toNumber(numberText(reported)).value_or(0));
    }
    values.erase(leaveGameTime);
    return values;
}

Keyed<Int> worn(const Player& player) {
    Keyed<Int> pieces;
    for (Int slot = 1; slot <= kWornSlots; ++slot) pieces[slot] = player.tbZbID[slot];
    return pieces;
}

/// The client keeps the ids of the pieces in the bag; the server tells them from the pieces that are not worn.
Keyed<Int> inBag(const Player& player, bool kept) {
    Keyed<Int> pieces;
    if (kept) {
        for (const Int id : player.euqTbMsg) pieces[id] = 1;
    } else {
        for (const auto& [id, piece] : player.equipment) {
            if (!piece.worn()) pieces[id] = 1;
        }
    }
    return pieces;
}

}  // namespace

std::vector<std::string> differences(const formulas::Subject& client, const Player& server) {
    std::vector<std::string> found;
    // An entry that one side lacks equals an empty one on the other.
    const auto compare = [&](std::string_view name, auto ours, auto theirs) {
        std::set<Int> ids;
        for (const auto& [id, entry] : ours) ids.insert(id);
        for (const auto& [id, entry] : theirs) ids.insert(id);
        for (const Int id : ids) {
            if (ours[id] == theirs[id]) continue;
            if constexpr (fmt::is_formattable<decltype(ours[id])>::value) {
                found.push_back(fmt::format("{} {} (\"{}\" here, \"{}\" there)", name, id, ours[id], theirs[id]));
            } else {
                found.push_back(fmt::format("{} {}", name, id));
            }
        }
    };
    const auto both = [&](std::string_view name, auto recordsOf) {
        compare(name, std::invoke(recordsOf, client.player), std::invoke(recordsOf, server));
    };
    const Player& ours = client.player;
    compare("value", storedValues(client), [&] {
        Keyed<Int> values = server.values;
        values.erase(otherDBMsgID::leaveGameTime);
        return values;
    }());
    compare("bag piece", inBag(ours, true), inBag(server, false));
    // What the client derives must be what the server's records give.
    Player derived = server;
    formulas::recompute(derived, client.tables);
    compare("attribute", ours.roleTbMsg, derived.roleTbMsg);
    compare("pet aura", ours.tbPetAddAttMsg, derived.tbPetAddAttMsg);
    compare("set", ours.tbTaozMsg, derived.tbTaozMsg);
    both("resource", &Player::resources);
    // The client counts the treasury's coins as its raiders fall and reports the kills every so often, so its counts
    // may be ahead of the server's, but never behind.
    for (const auto& [id, text] : server.strings) {
        const std::string here = valueIn(ours.strings, id).empty() ? "0" : valueIn(ours.strings, id);
        if (!MaxBigInt(here, text)) {
            found.push_back(fmt::format("treasury count {} (\"{}\" here, \"{}\" there)", id, here, text));
        }
    }
    both("list", &Player::lists);
    both("role", &Player::roleBaseInfoTbMsg);
    both("worn slot", worn);
    both("role skill", &Player::skillLevels);
    both("goods", &Player::goodsTbMsg);
    both("rune", &Player::runeTbMsg);
    both("skill book", &Player::petSkillTbMsg);
    both("counter", &Player::counters);
    both("talent", [](const Player& player) { return toWire(player.talents); });
    both("equipment", [](const Player& player) { return toWire(player.equipment); });
    both("pet", [](const Player& player) { return toWire(player.pets); });
    both("collection", [](const Player& player) { return toWire(player.collection); });
    both("spirit slot", [](const Player& player) { return toWire(player.spiritSlots); });
    both("achievement", [](const Player& player) { return toWire(player.achievements); });
    both("sign-in day", [](const Player& player) { return toWire(player.signInDays); });
    both("treasure", [](const Player& player) { return toWire(player.treasures); });
    return found;
}

}  // namespace lair::soak
