#pragma once

// Handing things to a player: each is stored, entered in the collection, counted as a deed and pushed. A gift is never
// lost to a full bag, so whoever drops things by chance asks for room first.

#include "devserver/core/Call.h"

namespace lair::devserver {

/// Anything that has a configuration id. Pets and equipment are made fresh, in the quality given or else by chance,
/// and equipment at the level of the player's best floor.
void give(Call& call, Int cfgId, const BigNum& amount = 1, Int quality = 0);
/// Every reward of a drop of `drop_index_D`. Refuses an unknown drop.
void giveDrop(Call& call, Int dropId, Int times = 1);
/// All that an offer of `chongzhi_D` brings, however it was come by: goods, VIP points and a card.
void giveOffer(Call& call, Int offerId);
void giveEquipment(Call& call, const equInfo& piece);
void givePet(Call& call, const petInfo& pet);

/// Refuses what `give` would, and an amount that is none or absurd. For amounts that somebody has typed.
void checkGift(const Call& call, Int cfgId, Int amount);

bool bagIsFull(const Call& call);
bool petListIsFull(const Call& call);

/// Raises the collection's grade of something, and never lowers it.
void collect(Player& player, Int cfgId, Int grade);
/// Enters the current role and its skills, which have no lesser grades.
void collectRole(Call& call);

}  // namespace lair::devserver
