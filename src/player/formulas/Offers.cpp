/*
 * Lists the offers of a kind in display order and answers how often a free one may be claimed. The
 * allowance comes from the offer's row and the VIP benefits, the claims made from the player's
 * counters; comparing the two is left to the caller.
 */
#include "player/formulas/Offers.h"

#include "cfg/chongzhi_D.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/number/Whole.h"

namespace lair::formulas {

std::vector<Int> listedOffers(const cfg::Tables& tables, Int kind) {
    // Keyed by `sort`, so of two offers of a kind in the same place the later row wins.
    Keyed<Int> byPlace;
    for (const auto& offer : tables.getCfgMsg<cfg::chongzhi_D>()) {
        if (offer.nType == kind) byPlace[offer.sort] = offer.key;
    }
    // The size of the list plus one is the next place to look up, so places must run from 1
    // without a gap: of 1, 2 and 4 only the first two are listed.
    std::vector<Int> ids;
    while (const Int* id = findIn(byPlace, std::ssize(ids) + 1)) ids.push_back(*id);
    return ids;
}

Int freeClaimsToday(const Player& player, const cfg::chongzhi_D& offer) {
    return player.dailyCount(g_TaskStatisticsType::Daily_CzhiReward, offer.key);
}

Int freeClaimsPerDay(const Subject& who, const cfg::chongzhi_D& offer) {
    // Timed offers have a VIP benefit of their own; the other kinds share one.
    const Int benefit = offer.nType == OfferKind::timed ? VipBenefit::limitedOffers : VipBenefit::freeOffers;
    return offer.num + floorToInt(vipBenefit(who, benefit));
}

Int lastFreeClaim(const Player& player, const cfg::chongzhi_D& offer) {
    return player.lifetimeCount(g_TaskStatisticsType::Achivement_ADSTime, offer.key);
}

bool hasCooldown(const Player& player, const cfg::chongzhi_D& offer) {
    // Only timed offers make the player wait, and the ad-free card lifts the wait even where the
    // row sets a `coolTime`.
    return offer.nType == OfferKind::timed && offer.coolTime > 0 && !holdsAdFreeCard(player);
}

bool boughtNewcomerPack(const Player& player) {
    return player.value(otherDBMsgID::xinshouLib) == 1;
}

}  // namespace lair::formulas
