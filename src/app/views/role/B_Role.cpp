/*
 * Fills the role sheet from the player's data and opens the windows and sub-panels that belong to
 * it. initWnd binds the buttons and writes the id and name; reloadWnd redraws the bars, portrait,
 * worn pieces, attributes and sets, and may be called again at any time after that. Page "c1"
 * decides what the lower half shows: opening turns it to the sheet, and the growth buttons turn it
 * to a sub-panel. The player's data is only read here.
 */
#include "app/views/role/B_Role.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/newGuide.h"
#include "app/control/roleAttConTrol.h"
#include "app/control/zbContorl.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/views/bag/B_Bag.h"
#include "app/views/item/WornSets.h"
#include "app/views/wndPanle/role/ComponentAttDec.h"
#include "app/views/wndPanle/role/LvUpPanle.h"
#include "app/views/wndPanle/role/jinhuaPanle.h"
#include "app/views/wndPanle/role/zhuanshengPanle.h"
#include "config/GameDataMgr.h"
#include "platform/anim/Armature.h"
#include "platform/ui/Clip.h"
#include "platform/ui/List.h"
#include "platform/ui/Packages.h"
#include "platform/ui/ProgressBar.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

/// The pages of "c1": what the lower half shows.
enum Page { kSheet, kSubPanel, kStatistics };

// Looked up by Growth, whose values run from 1 to 3, so the order must follow that enum: levelUp
// plays "MovieClip3" and rebirth "MovieClip5".
constexpr Numbered<std::string_view, 3> kCelebrations{{"MovieClip3", "MovieClip4", "MovieClip5"}};
constexpr Int kAttributeIdLimit = 1000;

}  // namespace

void showAttribute(const App& app, ui::Widget& text) {
    const auto id = text.number();
    // A text without a number, or with an id of 1000 or more, is left as it is; 999 is the last id
    // registered. The listener is filed under B_Role's id whichever view calls this.
    if (id && *id < kAttributeIdLimit) app.g_roleAttConTrol->registerAttLisener(*id, B_Role::kId, text);
}

// Defined here and not in the header, so only this file can use it, and it has to stand before
// initWnd, which names its instances.
template <class Panel>
void B_Role::showPanel() {
    setPage("c1", kSubPanel);
    app.g_panleMgr->showWndPanle<Panel>();
}

void B_Role::initWnd() {
    onPress("btnsj", &B_Role::showPanel<LvUpPanle>);
    onPress("btnjh", &B_Role::showPanel<jinhuaPanle>);
    onPress("btnzs", &B_Role::showPanel<zhuanshengPanle>);
    onPress("btnAtt", &B_Role::showPanel<ComponentAttDec>);
    onPress("btnjn", [this] { app.g_WndMgr->showWnd(wnd::kRoleSkills); });
    onPress("btntj", [this] { app.g_WndMgr->showWnd(wnd::kCollection); });
    onPress("btntf", [this] { app.g_WndMgr->showWnd(wnd::kTalents); });
    onPress("btntongji", [this] { setPage("c1", kStatistics); });
    for (Int slot = 1; slot <= kWornSlots; ++slot) {
        // An equipment slot opens the bag at the equipment tab for that same slot, whether or not
        // something is worn there.
        onPress(child("euqItem", slot),
                [this, slot] { app.g_WndMgr->showWnd<B_Bag>(BagTab::equipment, slot, B_Bag::kOverRoleSheet); });
    }
    setRoleID();
}

// The page is set last, so the sheet is in front on each opening, even if a sub-panel was showing
// before.
void B_Role::openWnd() {
    reloadWnd();
    app.g_newGuide->isGuideContorlWnd(kId);
    setPage("c1", kSheet);
}

void B_Role::reloadWnd() {
    setLevBar();
    setJHBar();
    setZSBar();
    setBossPanle();
    setZBPanleAll();
    registerAllAttItem();
    reloadListEuqTaoList();
}

// Called from initWnd alone, so a reload does not renew the id or name. A missing user id shows as
// 0.
void B_Role::setRoleID() {
    child("Test_playerID").setText(concat("ID:", app.g_GameDataMgr->userid.value_or(0)));
    child("Test_playerName").setText(app.g_GameDataMgr->nickname);
}

void B_Role::setLevBar() {
    child<ui::ProgressBar>("levBar").set(app.player->level(), app.g_roleAttConTrol->getMaxLev());
}

void B_Role::setJHBar() {
    child<ui::ProgressBar>("jhBar").set(app.player->evolution(), app.g_roleAttConTrol->getRoleMaxJinHua());
}

void B_Role::setZSBar() {
    child<ui::ProgressBar>("zsBar").set(app.player->rebirths(), g_MAXZhuanShenglev);
}

void B_Role::setBossPanle() {
    ui::Widget& block = child("rolePanle");
    const formulas::RoleTitle title = app.g_roleAttConTrol->getBossName();
    // Qualities count from 1 and pages from 0, so quality 1 takes page 0.
    block.setPage("c1", title.quality - 1);
    block.child("roleName").setText(title.name);
    g_setTextColor(block.child("roleName"), title.colour);
    block.child("bossIcon").setIcon(iconConTrol::getBossIcon(title.icon));
    block.child("zzText").setText(concat("资质：", app.g_roleAttConTrol->getZizhi()));
    block.child("zzByText").setVisible(app.player->isVariant());
}

void B_Role::setZBPanleAll() {
    for (Int slot = 1; slot <= kWornSlots; ++slot) setZBPanle(slot);
}

void B_Role::setZBPanle(Int slot) {
    ui::Widget& item = child("euqItem", slot);
    const equInfo* piece = findIn(app.player->equipment, app.g_roleMsg->getTbZbID(slot));
    // Page 1 is the empty slot. Returning here leaves the old cell contents in place, and the next
    // worn piece overwrites them.
    item.setPage("c1", !piece);
    if (!piece) return;
    app.g_zbContorl->setZbItem1(piece->id, item);
    app.g_gNodeConTrol->setItemCell(item.child("cell"), piece->cfgID, piece->yanse);
}

void B_Role::registerAllAttItem() {
    for (const std::string_view grid : {"attributes", "moreAttributes"}) {
        // The loop ends at the first place without a child, so texts can be added to either grid
        // without a change here.
        for (Int place = 0; ui::Widget* text = child(grid).childAt(place); ++place) showAttribute(app, *text);
    }
}

void B_Role::reloadListEuqTaoList() {
    showWornSets(app, child<ui::List>("equTaoList"));
}

void B_Role::showAnnima(Growth growth) {
    const ui::WidgetRef made = app.packages.create("z_effct", kCelebrations[static_cast<Int>(growth)]);
    auto& clip = rootLayout().append(made).as<ui::Clip>();
    // The clip takes itself off the layout when its animation completes, so finished celebrations
    // do not pile up. The handler holds a plain reference to the clip and must not outlive it.
    clip.armature()->onMovement([&clip](anim::Armature&, anim::MovementEvent event, const std::string&) {
        if (event == anim::MovementEvent::complete) clip.removeFromParent();
    });
}

}  // namespace lair
