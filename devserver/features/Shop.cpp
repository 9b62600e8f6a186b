// The shop, stocked anew each day and at each paid refresh.

#include "cfg/shop_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "devserver/rules/Videos.h"
#include "player/formulas/Dungeon.h"
#include "player/formulas/Rewards.h"
#include "proto/request_getShopMsg.h"
#include "proto/response_getShopMsg.h"
#include "public/define/RequestCodes.h"

namespace lair::devserver {
namespace {

/// How each place of the shop is paid for.
constexpr std::array kPlaces{shopItemInfo::kForDiamonds, shopItemInfo::kFree,        shopItemInfo::kForCoins,
                             shopItemInfo::kForDiamonds, shopItemInfo::kForDiamonds, shopItemInfo::kForCoins,
                             shopItemInfo::kForCoins,    shopItemInfo::kForDiamonds};

// Sends just the entries it is handed: the whole shop after stocking or on request, one entry
// after a sale.
void send(Call& call, Int nType, const Keyed<shopItemInfo>& entries) {
    call.answer(proto::response_getShopMsg{Status::ok, nType, toWire(entries)});
}

/// No offer comes twice.
void stock(Call& call) {
    std::vector<Int> forVideo;
    std::vector<Int> forSale;
    for (const auto& row : call.tables.getCfgMsg<cfg::shop_D>())
        (row.value2 == 1 ? forVideo : forSale).push_back(row.key);

    // Has to be emptied before the loop, because the entry numbers are taken from its size.
    call.player.shop.clear();
    for (const Int costType : kPlaces) {
        auto& offers = costType == shopItemInfo::kFree ? forVideo : forSale;
        // With its pool used up a place is skipped. Numbers still run on without a gap, since they
        // count the entries made and not the places.
        if (offers.empty()) continue;
        const shopItemInfo entry{std::ssize(call.player.shop) + 1, pickOne(call.random, offers), costType};
        std::erase(offers, entry.cfgID);
        call.player.shop[entry.id] = entry;
    }
}

// Finds an entry that can still be sold. A missing number becomes 0, which matches nothing because
// entries count from 1. The reference points into the player's shop, so what handOver changes is
// kept.
shopItemInfo& onSale(Call& call, std::optional<Int> number) {
    shopItemInfo& entry = existing(findIn(call.player.shop, number.value_or(0)), "商品不存在");
    require(!entry.bought(), "已购买");
    return entry;
}

const cfg::shop_D& offerOf(const Call& call, const shopItemInfo& entry) {
    return existing(call.tables.getCfgMsg<cfg::shop_D>(entry.cfgID), "商品不存在");
}

// The common end of buying and of taking for a video. Callers must have checked and settled the
// price, as nothing is charged here. The entry is marked as sold before it is sent, so the client
// receives it as bought.
void handOver(Call& call, shopItemInfo& entry) {
    const cfg::shop_D& offer = offerOf(call, entry);
    entry.sellStatus = 1;
    give(call, offer.value4, offer.value6);
    record(call, Deed::shopPurchase);
    send(call, ShopAnswer::bought, {{entry.id, entry}});
}

void list(Call& call, const proto::request_getShopMsg&) {
    send(call, ShopAnswer::all, call.player.shop);
}

void buy(Call& call, const proto::request_getShopMsg& request) {
    shopItemInfo& entry = onSale(call, request.id);
    // Entries meant for a video are turned away here, and takeFree turns away all others, so
    // neither path can stand in for the other.
    require(!formulas::isHadForVideo(call.tables, entry), "请先观看广告");
    // Fetched before any charge, so an entry without a row in the table costs nothing.
    const cfg::shop_D& offer = offerOf(call, entry);
    if (entry.CostType == shopItemInfo::kForCoins) {
        call.charge(g_resCfgId::coin, formulas::shopCoins({call.player, call.tables}, offer.value10));
    } else {
        // Every cost type other than coins is paid in diamonds.
        call.charge(g_resCfgId::diamond, offer.value11);
    }
    handOver(call, entry);
}

void takeFree(Call& call, std::optional<Int> number) {
    shopItemInfo& entry = onSale(call, number);
    require(formulas::isHadForVideo(call.tables, entry), "这件商品不是免费的");
    call.countDaily(g_TaskStatisticsType::Daily_shopFreeNum);
    handOver(call, entry);
}

void refresh(Call& call, const proto::request_getShopMsg&) {
    const Int used = call.countDaily(g_TaskStatisticsType::Daily_reloadShopNum);
    // The count takes in this refresh, hence <=. With 3 a day the third passes and the fourth is
    // refused.
    require(used <= formulas::shopRefreshesPerDay({call.player, call.tables}), "今日刷新次数已满");
    call.charge(g_resCfgId::diamond, tbGameConst::reloadShop);
    stock(call);
    send(call, ShopAnswer::refreshed, call.player.shop);
}

// Unlike refresh, a new day costs nothing and is not counted. Entries left unbought are dropped
// along with the rest.
void restock(Call& call, const NewDay&) {
    stock(call);
    send(call, ShopAnswer::all, call.player.shop);
}

}  // namespace

void addShop(Features& features) {
    features.on(ShopRequest::all, list);
    features.on(ShopRequest::buy, buy);
    features.on(ShopRequest::refresh, refresh);
    features.on(g_tbAdsReward::shopFree, video<takeFree>);
    features.observe(restock);
}

}  // namespace lair::devserver
