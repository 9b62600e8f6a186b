/*
 * Runs the bag window, where touchBtn is the hub for switching tabs. Equipment is left to the
 * shelf; goods, runes and skill books share one list, which reloadList fills from the ids that
 * heldIds picks out of the current tab's stock. touchTag_ is the tab on show and
 * curTouchGoodsType_ the one last listed, and comparing them avoids needless rebuilding. One id,
 * with 0 for none, links the highlighted row to the open description, so changes to it go through
 * select.
 */
#include "app/views/bag/B_Bag.h"

#include <algorithm>

#include "app/common/Nodes.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/bag/StockRow.h"
#include "app/views/bag/goodsDecItem.h"
#include "cfg/goods_D.h"
#include "cfg/zhuangbei_D.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"

namespace lair {
namespace {

constexpr std::string_view kGoodsOrderKey = "bagGoodsType";
// The stored values start at 1, so the page for an order is one less than its value.
enum GoodsOrder { kById = 1, kByQuality };

constexpr Int kLastBookId = 87010000;

/// The description opens on the half of the screen that the touched row is not on.
Vec2 descriptionPlace(const ui::Widget& row) {
    // The limit is 620: a row at y 700 puts the description at y 246, and a row at y 300 puts it
    // at 881. A row without a position counts as y 0.
    constexpr float kLowRowsFrom = 1440 - 820;
    return getWorildPos(row).value_or(Vec2{}).y >= kLowRowsFrom ? Vec2{91, 246} : Vec2{91, 881};
}

}  // namespace

void B_Bag::initWnd() {
    // The shelf works on this window's own layout, so it takes that over before its decomposing
    // buttons are bound.
    shelf_.moveInto(rootLayout());
    shelf_.bindDecomposing();
    setPage("c7", app.store.getInteger(kGoodsOrderKey, kById) - 1);
    for (const Int order : {kById, kByQuality}) {
        onPress(child("checkBtnGoods", order), [this, order] {
            // Saved before the reload, because heldIds reads the order from the store. The tab has
            // not changed, so the reload must be forced.
            app.store.setInteger(kGoodsOrderKey, order);
            reloadList(true);
        });
    }
    for (const Int tab : {BagTab::equipment, BagTab::goods, BagTab::runes, BagTab::skillBooks}) {
        bindTab(child("btn", tab), tab);
    }
    // Slot 0 has a button too, although markFilledSlots marks only the slots from 1 up.
    for (Int slot = 0; slot <= kWornSlots; ++slot) bindTab(child("btnEuq", slot), BagTab::equipment);
    onPress("btnAdd", [this] {
        shelf_.offerPlaces();
        app.g_svSendMsgControl->request_getBagMsg(BagRequest::expandPressed);
    });
}

void B_Bag::bindTab(ui::Widget& button, Int tab) {
    onPress(button, [this, tab] {
        touchBtn(tab);
        shelf_.touch(shelf_.worn());
    });
}

void B_Bag::openWnd(Int tab, std::optional<Int> slot, std::optional<Int> look) {
    // Or a description that was open when the last bag was left would come back, with no row to close it by.
    if (curTouchGoodsID_ == 0) app.g_panleMgr->delChangeWndPanle();
    if (look) {
        setPage("c5", *look);
        // closeWnd makes the bar visible again, whether or not it was hidden here.
        if (ui::Widget* tabBar = app.g_WndMgr->mainBtn()) tabBar->setVisible(false);
    }
    shelf_.showDetail(0);
    if (slot) setPage("c3", *slot);
    // Worn slots exist only on the equipment page, so a given slot overrides the tab.
    touchBtn(slot ? BagTab::equipment : tab);
    setBagNum();
    markFilledSlots();
}

void B_Bag::closeWnd() {
    if (ui::Widget* tabBar = app.g_WndMgr->mainBtn()) tabBar->setVisible(true);
}

void B_Bag::touchBtn(Int tab, bool rebuild) {
    // Moving to another tab drops the selection, which also closes its description. Touching the
    // current tab again keeps both.
    if (std::exchange(touchTag_, tab) != tab) select(0);
    if (tab == BagTab::equipment) {
        setPage("c2", 0);
        reloadListEuq(false);
    } else {
        // Page 0 is equipment, so goods (100) get page 1, runes (101) page 2 and skill books (102)
        // page 3.
        setPage("c2", tab - BagTab::goods + 1);
        reloadList(rebuild);
    }
}

// Equipment.

void B_Bag::reloadListEuq(bool rebuild) {
    // Without a forced rebuild, the shelf is built again only when its filter differs from the one
    // it was last built for.
    if (rebuild || shelf_.builtFor() != shelf_.filter()) shelf_.build();
}

void B_Bag::markFilledSlots() const {
    std::set<Int> filled;
    for (const Int id : app.g_bagMsg->getBagEuqTbMsg()) {
        // Ids without equipment data are passed over.
        const equInfo* piece = app.g_zbMsg->getEuqTbMsg(id);
        if (piece) filled.insert(formulas::equipmentRow(*app.g_cfgMsg, piece->cfgID).nType);
        // Once every slot is known to be filled, the remaining pieces cannot change the result.
        if (std::ssize(filled) == kWornSlots) break;
    }
    for (Int slot = 1; slot <= kWornSlots; ++slot) child("btnEuq", slot).setPage("c2", filled.contains(slot));
}

// Goods, runes and books.

void B_Bag::reloadList(bool rebuild) {
    // curTouchGoodsType_ is empty until the first listing, so the first call never counts as the
    // same tab.
    const bool sameTab = std::exchange(curTouchGoodsType_, touchTag_) == touchTag_;
    if (sameTab && !rebuild) return;
    if (touchTag_ == BagTab::goods) dropUnknownGoods();
    BgTbMsg_ = heldIds();
    child("nothingHeld").setVisible(BgTbMsg_.empty());
    auto& list = child<ui::List>("bagList");
    list.show(BgTbMsg_.size(),
              guard([this](Int index, ui::Widget& row) { drawRow(row, BgTbMsg_[static_cast<std::size_t>(index)]); }));
    // A rebuild of the same tab keeps the scroll position; only a change of tab returns to the
    // top.
    if (!sameTab) list.setScroll(0);
}

void B_Bag::dropUnknownGoods() const {
    // Loops over a copy, since delGoodsTbMsg removes entries from the table being listed.
    for (const auto& [id, count] : Keyed<Int>(app.g_bagMsg->getGoodsTbMsg())) {
        if (!app.g_cfgMsg->getCfgMsg<cfg::goods_D>(id)) app.g_bagMsg->delGoodsTbMsg(id);
    }
}

const Keyed<Int>& B_Bag::stock() const {
    if (touchTag_ == BagTab::runes) return app.g_bagMsg->getRuneTbMsg();
    if (touchTag_ == BagTab::skillBooks) return app.g_bagMsg->getpetSkillTbMsg();
    return app.g_bagMsg->getGoodsTbMsg();
}

std::vector<Int> B_Bag::heldIds() const {
    std::vector<Int> ids;
    for (const auto& [id, count] : stock()) {
        // Only skill books are limited to an id range, with both ends included; the other tabs
        // take every id with a positive count.
        const bool belongs = touchTag_ != BagTab::skillBooks || (id >= kFirstPetSkillId && id <= kLastBookId);
        if (count > 0 && belongs) ids.push_back(id);
    }
    std::ranges::reverse(ids);
    if (touchTag_ == BagTab::goods && app.store.getInteger(kGoodsOrderKey, kById) == kByQuality) {
        const auto quality = [this](Int id) { return app.g_cfgMsg->rowOrBlank<cfg::goods_D>(id).value5; };
        // The stable sort keeps the reversed order among equal qualities. If ids 3, 2 and 1 have
        // qualities 1, 5 and 5, the result is 2, 1, 3.
        std::ranges::stable_sort(ids, std::greater(), quality);
    }
    return ids;
}

void B_Bag::drawRow(ui::Widget& row, Int cfgId) {
    drawStockRow(app, row, cfgId);
    row.setPage("c1", cfgId == curTouchGoodsID_);
    onPress(row, [this, &row, cfgId] { touchGoodsItem(row, cfgId); });
}

void B_Bag::touchGoodsItem(const ui::Widget& row, Int cfgId) {
    // A second touch on the selected row closes its description.
    if (cfgId == curTouchGoodsID_) return select(0);
    const Vec2 place = descriptionPlace(row);
    select(cfgId);
    app.g_panleMgr->showWndPanle<goodsDecItem>(cfgId, std::nullopt, false, place);
}

/// Selecting nothing closes the description.
void B_Bag::select(Int cfgId) {
    // Nothing is repainted when the selection stays the same.
    if (std::exchange(curTouchGoodsID_, cfgId) == cfgId) return;
    // This repaints the rows the list has now; a row drawn later gets its highlight from drawRow.
    for (const auto& node : child("bagList").children()) {
        auto& row = static_cast<ui::Widget&>(*node);
        row.setPage("c1", row.number() == cfgId);
    }
    auto* description = app.g_panleMgr->getPannelwd<goodsDecItem>();
    // A change to another id leaves the panel open, and touchGoodsItem then shows the new id in
    // it.
    if (description && cfgId == 0) description->close();
}

void B_Bag::setListItemGoods(Int cfgId) {
    if (ui::Widget* row = child("bagList").findByData(cfgId)) drawRow(*row, cfgId);
    auto* description = app.g_panleMgr->getPannelwd<goodsDecItem>();
    // Only the selected id is described, so a change to any other id leaves the description alone.
    if (description && cfgId == curTouchGoodsID_) description->openWnd(cfgId);
}

void B_Bag::goodsChanged(Int goodsId) {
    setListItemGoods(goodsId);
    // An answer without goods names no id, which is not the lack of a selection.
    if (goodsId == 0 || goodsId != curTouchGoodsID_ || app.g_bagMsg->getGoodsTbMsg(goodsId) > 0) return;
    // The tab stays the same, so touchBtn would not clear the selection itself, and it needs the
    // rebuild flag to list the goods anew.
    select(0);
    touchBtn(touchTag_, true);
}

}  // namespace lair
