// The voucher shop, and the rewards of the VIP levels that its purchases lead to.

#include "player/formulas/Offers.h"

#include "cfg/VIPLev_D.h"
#include "cfg/chongzhi_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Videos.h"
#include "player/formulas/Vip.h"
#include "proto/request_msgString.h"
#include "proto/response_msgString.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

using namespace g_TaskStatisticsType;

constexpr std::array kTabs{OfferKind::general, OfferKind::pets, OfferKind::equipment, OfferKind::timed};
constexpr Int kVeteransClaimedLevels = 2;

/// The other offers are priced in yuan, or only sent by a game master.
const cfg::chongzhi_D& onSale(const Call& call, std::optional<Int> id) {
    const auto& offer = existing(call.tables.getCfgMsg<cfg::chongzhi_D>(id), "礼包不存在");
    // The newcomer offer is let through by its key, whatever its type. Any other must belong to
    // one of the tabs.
    require(offer.key == kNewcomerOffer || std::ranges::count(kTabs, offer.nType) > 0, "这个礼包不出售");
    return offer;
}

void buy(Call& call, const proto::request_msgString& request) {
    const auto& offer = onSale(call, request.value1);
    // A price of zero marks an offer that is claimed through a video in `takeFree`, so it cannot
    // be bought here.
    require(offer.cost > 0, "请先观看广告");
    // Only the newcomer pack is limited to one purchase here.
    require(offer.key != kNewcomerOffer || !formulas::boughtNewcomerPack(call.player), "已购买过");
    call.charge(GoodsId::voucher, offer.cost);
    giveOffer(call, offer.key);
}

void takeFree(Call& call, std::optional<Int> id) {
    const auto& offer = onSale(call, id);
    require(offer.cost == 0, "这个礼包不是免费的");
    // Counted per offer and including this claim, so an offer with two free claims a day passes at
    // 1 and 2 and is refused at 3.
    const Int claims = call.countDaily(Daily_CzhiReward, offer.key);
    require(claims <= formulas::freeClaimsPerDay({call.player, call.tables}, offer), "今日已售罄");
    if (formulas::hasCooldown(call.player, offer)) {
        // With a `coolTime` of 600 and a last claim at 1000, the next one passes from 1600 on.
        require(call.now - formulas::lastFreeClaim(call.player, offer) >= offer.coolTime, "冷却中，请稍后再来");
        // This lifetime counter holds the moment of the last claim rather than a number of claims,
        // hence the direct assignment.
        call.player.counters[lifetimeCounterKey(Achivement_ADSTime, offer.key)] = call.now;
    }
    giveOffer(call, offer.key);
}

void claimVipReward(Call& call, const proto::request_msgString& request) {
    const auto& level = existing(call.tables.getCfgMsg<cfg::VIPLev_D>(request.value1), "奖励不存在");
    require(level.key <= formulas::vipLevel(call.tables, call.player.vipPoints()), "贵宾等级不足");
    // Counting and checking are one step: the first claim of a level brings its counter to 1, any
    // later one goes beyond it. The level is checked before, so that only a level reached is
    // counted.
    require(call.countLifetime(Achivement_VipGet, level.key) == 1, "已经领取过");
    give(call, level.goodsID, level.amount);
    call.answer(proto::response_msgString{.status = ValueAnswer::vipRewardClaimed, .value = level.key});
}

void seed(Call& call, const Seeding& seeding) {
    if (seeding.kind != Seeding::Kind::Veteran) return;
    // Uses the counters that `claimVipReward` checks, so levels 1 and 2 count as claimed without
    // their goods being given.
    for (Int level = 1; level <= kVeteransClaimedLevels; ++level) call.countLifetime(Achivement_VipGet, level);
    call.countLifetime(Achivement_AdsBuy, Card::permanent);
}

}  // namespace

void addOffers(Features& features) {
    features.on(ValueRequest::buyOffer, buy);
    // `takeFree` is reached through the video handler, with the offer's id as its argument.
    features.on(g_tbAdsReward::chongzhiAds, video<takeFree>);
    features.on(ValueRequest::claimVipReward, claimVipReward);
    features.observe(seed);
}

}  // namespace lair::devserver
