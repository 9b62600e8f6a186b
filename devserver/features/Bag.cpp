// More room in the bag, using goods and merging runes.

#include "cfg/goods_D.h"
#include "cfg/rune_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "player/formulas/Equipment.h"
#include "proto/request_getBagMsg.h"
#include "proto/response_getBagMsg.h"
#include "proto/response_getGoodsMsg.h"

namespace lair::devserver {
namespace {

using Request = proto::request_getBagMsg;

// The price is worked out from the player as it stands before this purchase is counted, so the
// charge has to come before the counter goes up.
void buyPlaces(Call& call, const Request&) {
    call.charge(g_resCfgId::diamond, formulas::bagPlacesPrice(call.player));
    ++call.player.values[otherDBMsgID::bagBuyBum];
    call.countLifetime(g_TaskStatisticsType::Achivement_buyBagNum);
    call.answer(proto::response_getBagMsg{.status = Status::ok, .nType = BagAnswer::placesBought});
}

const cfg::goods_D& goodsOf(const Call& call, const Request& request) {
    return existing(call.tables.getCfgMsg<cfg::goods_D>(request.id.value_or(0)), "物品不存在");
}

// Both ways of using goods end here. The goods are charged under their own key, and the drop in
// their pack is then given count times over.
void use(Call& call, const cfg::goods_D& goods, Int count) {
    require(goods.showBtn == 1, "该道具不能直接使用");
    // This matters for useAll, which passes the number held. A single use passes 1 and leaves a
    // shortage to the charge.
    require(count > 0, goods.name + "不足");
    call.charge(goods.key, count);
    giveDrop(call, goods.pack, count);
    call.answer(proto::response_getGoodsMsg{.status = GoodsAnswer::used, .nType = goods.key});
}

void useOne(Call& call, const Request& request) {
    use(call, goodsOf(call, request), 1);
}

void useAll(Call& call, const Request& request) {
    const cfg::goods_D& goods = goodsOf(call, request);
    // Goods need a yanse above 0 to be used in bulk, on top of the showBtn that use asks for.
    require(goods.yanse > 0, "该道具不能批量使用");
    use(call, goods, valueIn(call.player.goodsTbMsg, goods.key));
}

void mergeRunes(Call& call, const Request& request) {
    const auto& rune = existing(call.tables.getCfgMsg<cfg::rune_D>(request.id.value_or(0)), "符文不存在");
    // A nextKey of 0 or less ends the chain of merges. The check comes before the charge, so no
    // runes are spent on a rune that leads nowhere.
    require(rune.nextKey > 0, "符文已是最高等级");
    call.charge(rune.key, formulas::kRunesPerMerge);
    give(call, rune.nextKey);
    call.answer(proto::response_getGoodsMsg{.status = GoodsAnswer::runesMerged});
}

}  // namespace

void addBag(Features& features) {
    features.on(BagRequest::buyPlaces, buyPlaces);
    features.ignore<Request>(BagRequest::expandPressed);
    features.on(BagRequest::useGoods, useOne);
    features.on(BagRequest::secondAction, useAll);
    features.on(BagRequest::mergeRunes, mergeRunes);
}

}  // namespace lair::devserver
