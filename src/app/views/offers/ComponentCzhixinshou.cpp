/*
 * Lists the contents of the newcomer drop, shows the pack's price, and sends a press of the button
 * to the voucher payment. Price and payment both use kNewcomerOffer, so the two stay in step.
 * setBtn changes only the page, so the bought state can be refreshed without rebuilding the list.
 */
#include "app/views/offers/ComponentCzhixinshou.h"

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/views/offers/VoucherPayment.h"
#include "cfg/chongzhi_D.h"
#include "cfg/drop_index_D.h"
#include "platform/ui/List.h"
#include "player/formulas/Offers.h"
#include "public/text/Concat.h"

namespace lair {

void ComponentCzhixinshou::openWnd() {
    initWnd();
    setList();
    setBtn();
}

void ComponentCzhixinshou::initWnd() {
    onPress("btnMain3", &ComponentCzhixinshou::buy);
    child("price").setText(concat(app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(kNewcomerOffer).cost));
}

void ComponentCzhixinshou::setList() {
    // The row count comes from the same table that setListItem indexes, which keeps the index in
    // range.
    child<ui::List>("list").show(app.g_cfgMsg->getCfgMsg<cfg::drop_index_D>(kNewcomerDrop).size(),
                                 [this](Int index, ui::Widget& row) { setListItem(row, index); });
}

void ComponentCzhixinshou::setListItem(ui::Widget& row, Int index) const {
    const auto& reward = app.g_cfgMsg->getCfgMsg<cfg::drop_index_D>(kNewcomerDrop)[index];
    // Rows are numbered from 1, so index 0 reads "1." and then the name, if there is one.
    setQualityText(row.child("title"), concat(index + 1, ".", reward.name.value_or("")), reward.value10);
    setQualityText(row.child("textReWard"), reward.name2, reward.value10);
    app.g_gNodeConTrol->setItemCell(row.child("cell"), reward.value4, reward.value10);
}

void ComponentCzhixinshou::setBtn() {
    setPage("c1", formulas::boughtNewcomerPack(*app.player));
}

void ComponentCzhixinshou::buy() {
    // Tested at the press as well, since the page may have been drawn before the purchase.
    if (formulas::boughtNewcomerPack(*app.player)) return toast("已购买过");
    g_DaojzIap(app, kNewcomerOffer);
}

}  // namespace lair
