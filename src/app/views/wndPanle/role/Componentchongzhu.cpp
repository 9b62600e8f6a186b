/*
 * Requests the recast offers, draws them with the herb cost and the herbs held, and marks the
 * offer that was won. The first opening only sends a request and hides the panel; offersArrived
 * then opens it again, and this time it draws. Pressing a button checks the cost against what the
 * player holds and sends a request, and the drawn offers stay as they are until a later call
 * redraws them. The offers and the flag that they were requested live in g_congzhuInfoMsg, not in
 * the panel.
 */
#include "app/views/wndPanle/role/Componentchongzhu.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/baseConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/gData/tbMsg/congzhuInfoMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/role_D.h"
#include "player/formulas/Growth.h"
#include "public/define/Palette.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"

namespace lair {

void Componentchongzhu::openWnd() {
    // The exchange tests the flag and sets it in one step, so the request goes out once. The first
    // call sees false and asks; the call from offersArrived sees true and goes on to draw.
    if (!std::exchange(app.g_congzhuInfoMsg->init, true)) {
        app.g_svSendMsgControl->request_getBaozangMsg(TreasureRequest::recastOffers);
        return rootLayout().setVisible(false);
    }
    initWnd();
    setList();
    drawHerbs();
}

void Componentchongzhu::offersArrived() {
    // The player may have gone on to another panel in the meantime.
    rootLayout().setVisible(app.g_panleMgr->panleID() == kId);
    openWnd();
}

void Componentchongzhu::initWnd() {
    onPress("btncz", &Componentchongzhu::recast);
    onPress("btnReload", &Componentchongzhu::refreshOffers);
    onPress("btnTj", [this] { app.g_WndMgr->showWnd(wnd::kCollection); });
    child("reloadPrice").setText(concat(tbGameConst::chongzhuZs));
}

void Componentchongzhu::setList() {
    for (Int position = 1; position <= formulas::kRecastOffers; ++position) setListItem(position);
}

void Componentchongzhu::setListItem(Int position) {
    const recastInfo* offer = app.g_congzhuInfoMsg->getBzInfoTbMsg(position);
    // A position without an offer leaves its cell as it was.
    if (!offer) return;
    const auto& role = app.g_cfgMsg->rowOrBlank<cfg::role_D>(offer->cfgID);
    const bool variant = offer->bianyi == 1;
    ui::Widget& cell = child("item", position);
    cell.child("roleName").setText("【" + role.name + "】");
    cell.child("bossIcon").setIcon(iconConTrol::getBossIcon(role.icon));
    cell.child("zzText").setText(variant ? concat("[变异]资质：", role.nSortMax) : concat("资质：", role.nSort));
    // Takes away the mark that showAnima puts on a won cell, so a redraw starts unmarked.
    cell.setPage("c1", 0);
    cell.setPage("c2", variant);
}

void Componentchongzhu::drawHerbs() {
    child("needResText").setText(concat("重铸草：", mathNeedNum()));
    child("textHeld").setVar("number", concat(valueIn(app.player->goodsTbMsg, GoodsId::recastHerb)));
}

Int Componentchongzhu::mathNeedNum() const {
    // The label and the check in recast both ask here, so the cost shown and the cost checked
    // follow one formula.
    return formulas::recastHerbs(*app.player);
}

void Componentchongzhu::recast() {
    if (!app.g_baseConTrol->GoodsEnough(GoodsId::recastHerb, mathNeedNum(), /*silent=*/true)) {
        return toast("重铸草不足", {.colorID = COLOR::ORANGE_YELLOW});
    }
    app.g_svSendMsgControl->request_getBaozangMsg(TreasureRequest::recast);
}

void Componentchongzhu::refreshOffers() {
    if (!app.g_baseConTrol->resEnough(g_resCfgId::diamond, tbGameConst::chongzhuZs)) return;
    app.g_svSendMsgControl->request_getBaozangMsg(TreasureRequest::refreshRecastOffers);
}

void Componentchongzhu::showAnima(Int roleId) {
    const Keyed<recastInfo>& offers = app.g_congzhuInfoMsg->getBzInfoTbMsg();
    // The offers are keyed by position, so the entry found by role id also gives the number of its
    // cell. If two offers hold the same role, the first in the list is marked.
    const auto won = std::ranges::find(offers, roleId, [](const auto& entry) { return entry.second.cfgID; });
    ui::Widget* cell = won == offers.end() ? nullptr : rootLayout().find("item", won->first);
    if (!cell) return;

    // This has to come before the mark is set, because setListItem puts c1 back to 0 in each cell
    // it draws.
    setList();
    drawHerbs();
    cell->setPage("c1", 1);
    auto* burst = app.g_gArmature->showArmature("FuncShowExplode", cell->child("stage"), {.position = {150, 150}});
    if (burst) burst->setScale(2);
    playSound(sound::kPrize);
    toast("获得" + app.g_cfgMsg->rowOrBlank<cfg::role_D>(roleId).name);
}

}  // namespace lair
