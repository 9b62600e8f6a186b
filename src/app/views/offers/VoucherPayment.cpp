/*
 * Pays for an offer with vouchers. The offer is looked up and its cost compared with the vouchers
 * held; then either the purchase request goes out or a dialog proposes a way to get more.
 */
#include "app/views/offers/VoucherPayment.h"

#include "app/common/ServerTexts.h"
#include "app/common/cfgMsg.h"
#include "app/control/newGuide.h"
#include "app/gData/tbMsg/viplevMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/AppView.h"
#include "cfg/chongzhi_D.h"
#include "config/Cfg.h"
#include "config/Log.h"
#include "public/define/CfgIds.h"

namespace lair {
namespace {

constexpr Int kVoucherGuideGroup = 50;
constexpr Int kVoucherGuideStep = 5000;

/// Android has no voucher list to lead the player to.
void offerMoreVouchers(const App& app) {
    if (app.g_Cfg->isAndroid()) {
        return confirm(app, "要代金卷不足,加入QQ群有更多群活动得代金卷", [&app] { app.serverTexts->g_AddQQqun(); });
    }
    confirm(app, "要代金卷不足,是否前往购买",
            [&app] { app.g_newGuide->getGuideContorl(kVoucherGuideGroup, kVoucherGuideStep); });
}

}  // namespace

void g_DaojzIap(const App& app, Int offerId) {
    const auto* offer = app.g_cfgMsg->getCfgMsg<cfg::chongzhi_D>(offerId);
    if (!offer) return app.log.cclog("chongzhi_D has no offer", offerId);
    // The comparison is strict, so holding exactly the cost is enough: at a cost of 30, a player
    // with 30 vouchers buys and one with 29 gets the dialog.
    if (valueIn(app.player->goodsTbMsg, GoodsId::voucher) < offer->cost) return offerMoreVouchers(app);
    app.g_svSendMsgControl->request_msgString(ValueRequest::buyOffer, {}, offerId);
    app.g_viplevMsg->reloadVipValue();
}

}  // namespace lair
