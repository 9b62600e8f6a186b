#pragma once

// New equipment and new pets: making them, and handing them over.

#include "player/Entries.h"

namespace lair::devserver {

class Call;

// Events. The player may have chosen to part with such a find at once, so it need not be among the records.

struct EquipmentFound {
    equInfo piece;
};

struct PetCaught {
    petInfo pet;
};

/// A piece with a fresh id and drawn grades, lines and sockets, which belongs to nobody yet.
equInfo makeEquipment(Call& call, Int cfgId, Int quality, Int level);
/// A pet of level 1 with a fresh id, a drawn aptitude and the skill it is born with, which belongs to nobody yet.
petInfo makePet(Call& call, Int cfgId, Int quality);

bool bagHasRoom(const Call& call);
bool petListHasRoom(const Call& call);

/// Puts a piece in the bag, full or not, enters it in the collection and tells the client.
void giveEquipment(Call& call, const equInfo& piece);
/// The same for a pet.
void givePet(Call& call, const petInfo& pet);

}  // namespace lair::devserver
