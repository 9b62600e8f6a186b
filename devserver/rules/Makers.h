#pragma once

// Fresh records, rolled by chance. Making one gives it to nobody: see Gifts.h.

#include <vector>

#include "devserver/core/Call.h"
#include "platform/core/Random.h"

namespace lair::devserver {

/// One of the choices, each as likely as the next. Refuses when the tables offer none.
template <class Choice>
Choice pickOne(Random& random, const std::vector<Choice>& choices) {
    require(!choices.empty(), "配置不存在");
    return choices[static_cast<std::size_t>(random.between(0, std::ssize(choices) - 1))];
}

/// From 1 up to `best`, each quality a third as likely as the one below.
Int rollQuality(Random& random, Int best = kTopQuality);

/// The plain pieces and pieces of sets that can be found on a floor.
std::vector<Int> equipmentFoundOn(const cfg::Tables& tables, Int dungeon, Int floor);
/// The kinds of pet that can be caught in a dungeon with so much command.
std::vector<Int> petsFoundIn(const cfg::Tables& tables, Int dungeon, Int command);

/// A better quality has better grades, more secondary lines and more sockets. Refuses an unknown kind.
equInfo makeEquipment(Call& call, Int cfgId, Int quality, Int level);
/// At level 1, with the skill that its kind is born with. Refuses an unknown kind.
petInfo makePet(Call& call, Int cfgId, Int quality);
/// A whole tree with nothing learnt.
Keyed<talentInfo> makeTalentTree(Call& call);
/// Activated, with a kind and a quality by chance.
spiritSlotInfo makeSpiritSlot(Call& call, Int slotId);

}  // namespace lair::devserver
