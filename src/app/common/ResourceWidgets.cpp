/*
 * Hooks a view's counter widgets up to the item callbacks under the given window id and tag,
 * skipping a counter that the view lacks. The coin counter's button is hidden, while the one for
 * diamonds leads to the recharge panel.
 */
#include "app/common/ResourceWidgets.h"

#include "app/common/Buttons.h"
#include "app/common/FrameHooks.h"
#include "app/common/WndMgr.h"
#include "app/common/panleMgr.h"
#include "public/define/CfgIds.h"

namespace lair {
namespace {

// The tab press comes first: opening a window closes the current panel, so the other order would
// close the new one.
void openRecharge(const Frame& app) {
    app.g_WndMgr->touchMainBtn2(Tab::mainMenu);
    app.g_panleMgr->showWndPanle("ComponentCZhi");
}

}  // namespace

void setResItem(const Frame& app, const ui::Widget& view, std::string_view wndId, Int tag) {
    setCoinItem(app, view, wndId, tag);
    if (auto* diamonds = view.find("resTip2")) {
        app.hooks->setItemCallback(g_resCfgId::diamond, wndId, tag, *diamonds);
        if (auto* buy = diamonds->find("btn")) g_SetBtnOne(app, *buy, [&app] { openRecharge(app); });
    }
    if (auto* crystals = view.find("resTip3")) app.hooks->setItemCallback(g_resCfgId::shuijin, wndId, tag, *crystals);
}

void setCoinItem(const Frame& app, const ui::Widget& view, std::string_view wndId, Int tag) {
    ui::Widget* coins = view.find("resTip1");
    if (!coins) return;
    app.hooks->setItemCallback(g_resCfgId::coin, wndId, tag, *coins);
    if (auto* buy = coins->find("btn")) buy->setVisible(false);
}

}  // namespace lair
