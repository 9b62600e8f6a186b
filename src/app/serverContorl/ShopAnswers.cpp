/*
 * Stores the shop rows that the server sends and brings the shop panel, if there is one, into
 * line. A full list and a refresh take the same path, while a purchase replaces only the rows it
 * names.
 */
#include "app/serverContorl/ShopAnswers.h"

#include "app/gData/tbMsg/ShopMsg.h"
#include "app/views/wndPanle/rewards/ComponentShop.h"
#include "proto/response_getShopMsg.h"

namespace lair {

ShopAnswers::ShopAnswers(App& context) : Answers(context) {
    on(&ShopAnswers::response_getShopMsg);
}

void ShopAnswers::response_getShopMsg(const proto::response_getShopMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case ShopAnswer::all: return replaceAll(answer);
        case ShopAnswer::bought: return bought(answer);
        case ShopAnswer::refreshed: return refreshed(answer);
    }
}

void ShopAnswers::replaceAll(const proto::response_getShopMsg& answer) {
    app.g_ShopMsg->setShopTbMsgAll(answer.shopInfo);
    if (auto* shop = panel<ComponentShop>()) shop->restock();
}

void ShopAnswers::bought(const proto::response_getShopMsg& answer) {
    // Rows are stored even with no panel to redraw.
    for (const auto& [id, row] : fromWire(answer.shopInfo)) app.g_ShopMsg->setShopTbMsg(row);
    if (auto* shop = panel<ComponentShop>()) shop->setListItem(lastId(answer.shopInfo));
    toast("购买物品");
}

void ShopAnswers::refreshed(const proto::response_getShopMsg& answer) {
    replaceAll(answer);
    // Unlike a purchase, a refresh is announced only while the panel exists.
    if (panel<ComponentShop>()) toast("重置物品");
}

}  // namespace lair
