/*
 * Shows what a rebirth costs and the level it needs, and sends the request once both are met. As
 * the page is set from the same hasMaterial that guards the button, the two agree as long as the
 * goods have not changed since the drawing.
 */
#include "app/views/wndPanle/role/zhuanshengPanle.h"

#include "app/control/baseConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/roleAttConTrol.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/role/B_Role.h"
#include "player/formulas/Growth.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

// Recast herbs that must be held for c2 to show page 0. It is used for drawing only; beReborn does
// not look at it.
constexpr Int kHerbsToChangeRole = 1000;

}  // namespace

void zhuanshengPanle::openWnd() {
    showAttribute(app, child("textLev"));
    child("textLevMax").setText(concat("|", g_MAXZhuanShenglev));
    child("textNeedLev").setText(concat("角色达到", app.g_roleAttConTrol->mathZuansNeedLev(), "级"));
    child("res1").setText(concat(app.g_mathConTrol->mathZhuansNeedClNum()));
    child("textHeld").setText(concat(valueIn(app.player->goodsTbMsg, GoodsId::rebirthMaterial)));
    setPage("c1", !hasMaterial());
    setPage("c2", !app.g_baseConTrol->GoodsEnough(GoodsId::recastHerb, kHerbsToChangeRole, /*silent=*/true));
    onPress("btn1", &zhuanshengPanle::beReborn);
}

bool zhuanshengPanle::hasMaterial() const {
    const Int needed = app.g_mathConTrol->mathZhuansNeedClNum();
    return app.g_baseConTrol->GoodsEnough(GoodsId::rebirthMaterial, needed, /*silent=*/true);
}

void zhuanshengPanle::beReborn() {
    if (!hasMaterial()) return;
    // The level asked for here is the one shown in textNeedLev, so the toast and the label rest on
    // the same figure.
    if (const auto objection = formulas::levelObjection(*app.player, app.g_roleAttConTrol->mathZuansNeedLev())) {
        return toast(*objection, {.testIndex = -1});
    }
    app.g_svSendMsgControl->request_getRoleMsg(RoleRequest::rebirth);
}

}  // namespace lair
