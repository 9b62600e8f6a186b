#pragma once

#include "player/formulas/Subject.h"

namespace lair {

/// The kinds of benefit in `VIPLev_D`.
namespace VipBenefit {
inline constexpr Int petPlaces = 1;
inline constexpr Int bagPlaces = 3;
inline constexpr Int talentPoints = 4;
inline constexpr Int shopRefreshes = 5;
inline constexpr Int freeOffers = 6;
inline constexpr Int limitedOffers = 8;
inline constexpr Int signInMakeUps = 9;
inline constexpr Int dailyReward = 13;
inline constexpr Int knowledgePercent = 18;
inline constexpr Int petRatingPercent = 24;
inline constexpr Int runePercent = 25;
inline constexpr Int secondaryLinePercent = 26;
}  // namespace VipBenefit

namespace Card {
inline constexpr Int monthly = 1;
inline constexpr Int permanent = 2;
inline constexpr Int adFree = 3;
}  // namespace Card

}  // namespace lair

namespace lair::formulas {

/// A player without points is at level 1.
Int vipLevel(const cfg::Tables& tables, double points);
/// Summed over the levels reached.
double vipBenefit(const Subject& who, Int benefit);

bool holdsCard(const Player& player, Int card);
/// Its holder gets the reward of a video without watching one, and without a ticket.
bool holdsAdFreeCard(const Player& player);

}  // namespace lair::formulas
