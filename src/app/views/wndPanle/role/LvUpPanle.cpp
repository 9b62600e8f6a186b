/*
 * Draws three level offers with their coin prices beside the current attributes and limits, and
 * sends the level-up request when one is pressed. Each offer goes through drawOffer, which ties
 * its button to levelUp with the same number of levels. Nothing is changed locally: levelUp only
 * asks the server.
 */
#include "app/views/wndPanle/role/LvUpPanle.h"

#include "app/control/baseConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/roleAttConTrol.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/role/B_Role.h"
#include "player/formulas/Growth.h"
#include "public/text/Concat.h"

namespace lair {

void LvUpPanle::openWnd() {
    drawOffer(1, "c1");
    drawOffer(10, "c2");
    drawOffer(50, "c3");
    for (Int number = 1; number <= kMainAttributes; ++number) {
        showAttribute(app, child("curAtt", number));
        child("addAtt", number).setText(concat("+", app.g_mathConTrol->mathMainAttAdd(number)));
    }
    showAttribute(app, child("roleLevText"));
    child("textMaxLev").setText(concat(app.g_roleAttConTrol->getMaxLev(), "级"));
    child("zizhi").setText(concat("资质：", app.g_roleAttConTrol->getZizhi()));
}

void LvUpPanle::drawOffer(Int levels, std::string_view controller) {
    const formulas::Figure coins = app.g_mathConTrol->mathLevUpNeedCoin(levels);
    // The price comes in two forms: display is the text for the label, value the number that is
    // compared with the coins held.
    child("res", levels).setText(coins.display);
    // Page 1 stands for too few coins, page 0 for enough.
    setPage(controller, !app.g_baseConTrol->resEnough(g_resCfgId::coin, coins.value, /*silent=*/true));
    // The number of levels is captured by value, since the press comes long after this call has
    // returned.
    onPress(child("btn", levels), [this, levels] { levelUp(levels); });
}

void LvUpPanle::levelUp(Int levels) {
    if (const auto objection = formulas::levelUpObjection(*app.player, app.player->level())) return toast(*objection);
    app.g_svSendMsgControl->request_getRoleMsg(RoleRequest::levelUp, levels);
}

}  // namespace lair
