/*
 * Offers one star fragment per quality and sends the chosen one to be fed to the selected pet.
 * Opening draws the cells and selects the first, and each touch moves the mark and the
 * description. The stored index then decides which fragment the button feeds.
 */
#include "app/views/pets/ComponentLevUpStar.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/views/bag/StockRow.h"
#include "cfg/goods_D.h"
#include "platform/anim/Armature.h"
#include "public/define/Palette.h"
#include "public/define/RequestCodes.h"
#include "public/define/ServerKeys.h"

namespace lair {

void ComponentLevUpStar::openWnd() {
    const petInfo* shown = turnToSelected();
    if (!shown) return;
    drawName(*shown);
    onPress("btnLeUp", &ComponentLevUpStar::feed);
    for (Int index = 1; index <= kTopQuality; ++index) setGoodsItemOne(index);
    setTouchItem(1);
}

void ComponentLevUpStar::setGoodsItemOne(Int index) {
    ui::Widget& cell = child("item", index);
    drawStockRow(app, cell, GoodsId::starItem(index));
    cell.setData(index);
    onPress(cell, [this, index] { setTouchItem(index); });
}

void ComponentLevUpStar::setTouchItem(Int index) {
    // The old cell is unmarked before the new one is marked, so a touch on the selected cell
    // leaves it marked.
    child("item", std::exchange(touchIndex_, index)).setPage("c1", 0);
    child("item", index).setPage("c1", 1);
    child("textDec").setText(app.g_cfgMsg->rowOrBlank<cfg::goods_D>(GoodsId::starItem(index)).dec);
}

void ComponentLevUpStar::feed() {
    if (!pet()) return;
    const Int fragment = GoodsId::starItem(touchIndex_);
    // Stock is checked before the star limit, so a full-star pet without fragments gets the
    // message about missing items.
    if (app.g_bagMsg->getGoodsTbMsg(fragment) <= 0) return toast("物品不足", {.colorID = COLOR::ORANGE_YELLOW});
    if (pet()->starLev >= tbGameConst::maxPetStarLev) return toast("宠物已满星", {.colorID = COLOR::ORANGE_YELLOW});
    request(PetRequest::starUp, fragment);
}

void ComponentLevUpStar::buyListItemEff(Int goodsId) const {
    // The last digit of the goods id is taken as the cell number: an id ending in 3 plays on
    // "item3". An id whose digit has no cell plays nothing.
    ui::Widget* cell = rootLayout().find("item", goodsId % 10);
    if (!cell) return;
    auto* effect = app.g_gArmature->showArmatureByNums("texiao28", *cell, {.position = {120, 55}});
    if (effect) effect->setScale({3.3, 1.6});
}

}  // namespace lair
