/*
 * Draws the shop's entries with one of them selected for the detail, and handles buying and
 * refreshing. Without entries, openWnd hides the panel and requests them; restock then takes the
 * same path through showEntries. An entry's number, counted from 1, serves as its key in
 * g_ShopMsg, as the data of its row and as the argument of a purchase. touchIndex_ holds the
 * selected number, on which the detail, the highlight and buying depend.
 */
#include "app/views/wndPanle/rewards/ComponentShop.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/RewardedAds.h"
#include "app/control/baseConTrol.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/ShopMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/goods_D.h"
#include "cfg/shop_D.h"
#include "platform/ui/List.h"
#include "player/formulas/Rewards.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kFirstEntry = 1;

// Diamond prices are shown as configured. Whatever is neither free nor for diamonds is priced in
// coins, with the configured amount passed through mathShopCoin and then shortened.
std::string priceText(const App& app, const shopItemInfo& entry, const cfg::shop_D& offer) {
    if (entry.CostType == shopItemInfo::kFree) return "免费";
    if (entry.CostType == shopItemInfo::kForDiamonds) return concat(offer.value11);
    return getBigIntByStr2(app.g_mathConTrol->mathShopCoin(offer.value10)).shortText;
}

}  // namespace

void ComponentShop::openWnd() {
    // The first entry stands for the whole set: if it is missing, nothing has arrived yet.
    const bool stocked = app.g_ShopMsg->getShopTbMsg(kFirstEntry) != nullptr;
    rootLayout().setVisible(stocked);
    if (stocked) return showEntries();
    app.g_svSendMsgControl->request_getShopMsg(ShopRequest::all);
}

void ComponentShop::restock() {
    // The player may have moved on to another panel in the meantime.
    rootLayout().setVisible(app.g_panleMgr->panleID() == kId);
    // Runs even when the panel stays hidden, so the entries are already drawn when it is shown
    // again.
    showEntries();
}

void ComponentShop::showEntries() {
    initWnd();
    // Selection returns to the first entry before the rows are drawn, because setListItem compares
    // each number with touchIndex_ to decide on the highlight.
    setTouchItem(kFirstEntry);
    setList();
    child("textRefreshes").setVar("value", concat(refreshesUsed(), "/", getMaxNum()));
    child("refreshPrice").setText(concat(tbGameConst::reloadShop));
}

void ComponentShop::initWnd() {
    onPress("btnMain3", &ComponentShop::refresh);
    onPress("btnBuy", &ComponentShop::buy);
}

// Drawing.

void ComponentShop::setList() {
    child<ui::List>("shopList").show(app.g_ShopMsg->getShopTbMsg().size(), [this](Int index, ui::Widget& row) {
        row.setData(index + 1);
        setListItem(index + 1, &row);
    });
}

void ComponentShop::setListItem(Int number, ui::Widget* row) {
    const shopItemInfo* entry = app.g_ShopMsg->getShopTbMsg(number);
    if (!entry) return;
    // Done before the row is looked up, so the detail's bought state is updated even if the
    // selected row is out of view.
    if (number == touchIndex_) setPage("c1", entry->bought());
    if (!row) row = rowOf(number);
    if (!row) return;
    drawEntry(*row, *entry, "title", "textRes");
    // The same page names differ by view: "c1" means selected on a row but bought on the panel,
    // where a row uses "c3" for bought.
    row->setPage("c1", number == touchIndex_);
    row->setPage("c3", entry->bought());
    onPress(*row, [this, number] { setTouchItem(number); });
}

void ComponentShop::setTouchItem(Int number) {
    // Stores the new number and yields the old one in a single step. Going from 2 to 5 clears row
    // 2 and marks row 5; pressing the selected row again clears and marks it, so it stays
    // highlighted. Rows out of view are skipped.
    if (auto* previous = rowOf(std::exchange(touchIndex_, number))) previous->setPage("c1", 0);
    if (auto* row = rowOf(number)) row->setPage("c1", 1);
    showDecPanle();
}

void ComponentShop::showDecPanle() {
    const shopItemInfo* entry = app.g_ShopMsg->getShopTbMsg(touchIndex_);
    setPage("empty", entry == nullptr);
    if (!entry) return;
    drawEntry(rootLayout(), *entry, "textName", "textRes2");
    const Int goodsId = app.g_cfgMsg->rowOrBlank<cfg::shop_D>(entry->cfgID).value4;
    setQualityText(child("textDec"), app.g_cfgMsg->rowOrBlank<cfg::goods_D>(goodsId).dec,
                   app.g_getNameConTrol->getAllMsg(goodsId).quality);
    setPage("c1", entry->bought());
}

/// A video may well end after the panel has left the screen.
void ComponentShop::reloadIndexItem() {
    if (!app.g_panleMgr->getPannelwd<ComponentShop>()) return;
    showDecPanle();
    setListItem(touchIndex_);
}

/// What a row and the detail have in common, with the names that each gives to its two texts.
void ComponentShop::drawEntry(ui::Widget& view, const shopItemInfo& entry, std::string_view name,
                              std::string_view price) const {
    const auto& offer = app.g_cfgMsg->rowOrBlank<cfg::shop_D>(entry.cfgID);
    const auto naming = app.g_getNameConTrol->getAllMsg(offer.value4);
    setQualityText(view.child(name), concat(naming.name, "x", offer.value6), naming.quality);
    app.g_gNodeConTrol->setItemCell(view.child("cell"), offer.value4);
    view.child(price).setText(priceText(app, entry, offer));
    view.setPage("c2", entry.CostType);
}

// Buying.

void ComponentShop::refresh() {
    // The daily limit is tested before the diamonds, so a player who has used up the refreshes
    // gets that message whatever the balance.
    if (refreshesUsed() >= getMaxNum()) return toast(concat("今日刷新次数已满", getMaxNum(), "次"));
    if (!app.g_baseConTrol->resEnough(g_resCfgId::diamond, tbGameConst::reloadShop)) return;
    app.g_svSendMsgControl->request_getShopMsg(ShopRequest::refresh);
}

void ComponentShop::buy() {
    const shopItemInfo* entry = app.g_ShopMsg->getShopTbMsg(touchIndex_);
    if (!entry) return;
    // Plays on each press for an existing entry, before the bought check, so an entry already
    // bought shimmers too.
    buyListItemEff(touchIndex_);
    if (entry->bought()) return toast("已购买");
    // Entries not had for a video are bought by a direct request. For the others no request is
    // sent from here: the entry's number goes along with the video, and the callback only redraws
    // the selection.
    if (!formulas::isHadForVideo(*app.g_cfgMsg, *entry)) {
        return app.g_svSendMsgControl->request_getShopMsg(ShopRequest::buy, touchIndex_);
    }
    app.rewardedAds->setADSFunc(g_tbAdsReward::shopFree, guard([this] { reloadIndexItem(); }));
    app.rewardedAds->g_API_playAds(g_tbAdsReward::shopFree, touchIndex_);
}

void ComponentShop::buyListItemEff(Int number) {
    ui::Widget* row = rowOf(number);
    if (!row) return;
    auto* shimmer = app.g_gArmature->showArmatureByNums("texiao28", *row, {.position = {60, 70}});
    // Both the row and the animation can be missing, and the purchase goes on without the effect.
    if (shimmer) shimmer->setScale(2);
}

Int ComponentShop::getMaxNum() const {
    return formulas::shopRefreshesPerDay(ownSide(app));
}

Int ComponentShop::refreshesUsed() const {
    return app.player->dailyCount(g_TaskStatisticsType::Daily_reloadShopNum);
}

ui::Widget* ComponentShop::rowOf(Int number) const {
    return child("shopList").findByData(number);
}

}  // namespace lair
