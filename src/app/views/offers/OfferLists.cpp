/*
 * Fills two display-only panels: the voucher offers with their prices in yuan, and the pages that
 * tell which cards the player holds. Neither sets a press handler.
 */
#include "app/views/offers/OfferLists.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "cfg/chongzhi_D.h"
#include "platform/ui/List.h"
#include "player/formulas/Offers.h"
#include "player/formulas/Vip.h"
#include "public/text/Concat.h"

namespace lair {

void ComponentCZhi_djz::setList() {
    const auto offers = formulas::listedOffers(*app.g_cfgMsg, OfferKind::vouchers);
    // The ids are captured by value, so the row callback does not depend on the local list
    // outliving this call.
    child<ui::List>("czList").show(offers.size(), [this, offers](Int index, ui::Widget& row) {
        row.setData(offers[index]);
        setListItem(row, offers[index]);
    });
}

void ComponentCZhi_djz::setListItem(ui::Widget& row, Int offerId) const {
    const auto& offer = app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(offerId);
    setQualityText(row.child("title"), offer.name, offer.yanse);
    row.child("textReWard").setText(offer.dec);
    g_setTextColor(row.child("textReWard"), COLOR::YELLOW);
    app.g_gNodeConTrol->setItemCell(row.child("cell"), offer.dropID, offer.yanse);
    row.child("btnMain3").setText(concat(offer.cost, "元"));
}

void ComponentCZhi_yueka::openWnd() {
    for (const Int card : {Card::monthly, Card::permanent, Card::adFree}) {
        // Each card's controller is named after its number, so a card numbered 2 would switch
        // "c2", to page 1 when held and 0 when not.
        setPage(concat("c", card), formulas::holdsCard(*app.player, card));
    }
}

}  // namespace lair
