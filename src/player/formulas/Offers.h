#pragma once

#include <vector>

#include "player/formulas/Subject.h"

// The offers of `chongzhi_D`: where they are listed, and how often a free one may be taken.
namespace lair {

namespace cfg {
struct chongzhi_D;
}

/// An offer's `nType`.
namespace OfferKind {
inline constexpr Int general = 1;
inline constexpr Int pets = 2;
inline constexpr Int equipment = 3;
inline constexpr Int timed = 5;
inline constexpr Int vouchers = 10;  ///< priced in yuan
}  // namespace OfferKind

inline constexpr Int kNewcomerOffer = 700;
inline constexpr Int kNewcomerDrop = 20000050;

}  // namespace lair

namespace lair::formulas {

/// The ids of a kind's offers by their `sort`, up to the first place that holds none.
std::vector<Int> listedOffers(const cfg::Tables& tables, Int kind);

Int freeClaimsToday(const Player& player, const cfg::chongzhi_D& offer);
Int freeClaimsPerDay(const Subject& who, const cfg::chongzhi_D& offer);
/// 0 when it was never taken.
Int lastFreeClaim(const Player& player, const cfg::chongzhi_D& offer);
/// Whether the player has to wait between two claims of this offer.
bool hasCooldown(const Player& player, const cfg::chongzhi_D& offer);

bool boughtNewcomerPack(const Player& player);

}  // namespace lair::formulas
