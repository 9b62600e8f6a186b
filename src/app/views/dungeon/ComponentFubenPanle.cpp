/*
 * Lets the player select one of three dungeons, see its floor, enemy levels and treasury, and go
 * there. The buttons are bound once; each opening redraws the cards and selects the player's
 * current dungeon. showDecPanle keeps the selection in curIndex_, from which enter decides whether
 * to return to the field or to request another dungeon.
 */
#include "app/views/dungeon/ComponentFubenPanle.h"

#include "app/control/bat/Treasury.h"
#include "app/control/mathConTrol.h"
#include "app/control/newGuide.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/dungeon/B_FbBat.h"
#include "config/GameDataMgr.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/Palette.h"
#include "public/define/ServerKeys.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kDungeons = 3;

}  // namespace

void ComponentFubenPanle::initWnd() {
    onPress("btnChange", [] {});
    for (const std::string_view mode : {"btnBat2", "btnBat3", "btnHD"}) {
        onPress(mode, [this] { toast("暂未开启", {.colorID = COLOR::ORANGE_YELLOW}); });
    }
    for (Int dungeon = 1; dungeon <= kDungeons; ++dungeon) {
        onPress(child("fubenBtn", dungeon).child("Btn"), [this, dungeon] { showDecPanle(dungeon); });
    }
    onPress("btnGo", &ComponentFubenPanle::enter);
}

void ComponentFubenPanle::openWnd() {
    for (Int dungeon = 1; dungeon <= kDungeons; ++dungeon) drawCard(dungeon);
    showDecPanle(app.player->dungeon());
    app.g_newGuide->isGuideContorlWnd(kId);
}

// Reaching the needed floor is enough: with a need of 10, a best floor of 9 is locked and 10 is
// open.
bool ComponentFubenPanle::unlocked(Int dungeon) const {
    return app.player->bestFloor(dungeon) >= tbGameConst::mapOpenNeed[dungeon];
}

// The gm flag opens the way in but not the card, which goes by unlocked alone and keeps its lock.
bool ComponentFubenPanle::mayEnter(Int dungeon) const {
    return unlocked(dungeon) || app.g_GameDataMgr->gm;
}

void ComponentFubenPanle::drawCard(Int dungeon) const {
    ui::Widget& card = child("fubenBtn", dungeon);
    const bool open = unlocked(dungeon);
    const std::string status = dungeon == app.player->dungeon() ? "当前" : "";
    card.setPage("c1", dungeon - 1);
    card.child("fbClock2").setVisible(!open);
    card.child("statusText").setText(open ? status : concat("转生", tbGameConst::mapOpenNeed[dungeon], "开启"));
    // A locked dungeon reads 0 whatever its best floor is.
    card.child("fubenType").setText(concat(open ? app.player->bestFloor(dungeon) : 0, "层"));
}

void ComponentFubenPanle::showDecPanle(std::optional<Int> dungeon) {
    // Without an argument the selection stays, so the call just refreshes it.
    curIndex_ = dungeon.value_or(curIndex_);
    for (Int card = 1; card <= kDungeons; ++card) child("fubenBtn", card).setSelected(card == curIndex_);
    child("textFubenName").setText(concat("【", g_fbName[curIndex_], "】", app.player->bestFloor(curIndex_), "层"));
    // The locked page hides the figures.
    setPage("c1", !mayEnter(curIndex_));

    const Int level = app.player->floor(curIndex_);
    child("textLev").setText(concat(level, "-", level + 5, "级"));
    child("textBKLev").setText(concat(app.player->list(tbIntegerKEy::baokulev).valueOr(curIndex_, 1), "级"));
    reloadDecPanle(curIndex_);
}

// A call for a dungeon that is not selected is dropped, so it cannot disturb the figures on
// display.
void ComponentFubenPanle::reloadDecPanle(Int dungeon) const {
    if (dungeon != curIndex_) return;
    const BigNum& coins = app.treasury->coins();
    child("textRes").setText(coins.text());
    child<ui::ProgressBar>("barExp").setValue(porBigInt(coins, app.g_mathConTrol->bkMaxValue()));
}

void ComponentFubenPanle::enter() {
    if (!mayEnter(curIndex_)) return;
    const B_FbBat* field = app.g_WndMgr->getWnd<B_FbBat>();
    // If the field already shows this dungeon, opening its window is enough and no request is
    // sent.
    if (field && field->fbIndex() == curIndex_) return app.g_WndMgr->openWnd<B_FbBat>();
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::enterDungeon, curIndex_);
}

}  // namespace lair
