/*
 * Draws the talent tree and turns presses into requests to the server. Layers are drawn cell by
 * cell from the player's talents, and positions, counted from 1 across all layers, link cells,
 * data and requests. touchItemID_ holds the chosen position, which decides the marked cell, the
 * detail shown and the talent that gets a point. tableItemMsg_ remembers between draws which
 * talents were hidden, so that a redraw can tell when one has just been revealed. Resetting and
 * rerolling both pass through offerForDiamonds, which asks before it sends.
 */
#include "app/views/role/tuanfuPanle.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/baseConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/gData/tbMsg/tianfuMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/tianfu_D.h"
#include "platform/ui/List.h"
#include "player/formulas/Growth.h"
#include "public/define/Pictures.h"
#include "public/define/ServerKeys.h"
#include "public/text/Text.h"

namespace lair {
namespace {

constexpr Int kPerLayer = talentInfo::kPerTier;
constexpr float kBurstScale = 0.7F;

// What the server expects in the note that the catalogue has been opened.
constexpr Int kCatalogueId = 10;
constexpr Int kCatalogueValue = 55;

}  // namespace

void tuanfuPanle::initWnd() {
    onPress("btnTj", &tuanfuPanle::openCatalogue);
    onPress("btnXl", &tuanfuPanle::addPoint);
    onPress("btnYW", &tuanfuPanle::askToReset);
    onPress("btnTm", &tuanfuPanle::askToReroll);
}

void tuanfuPanle::openWnd() {
    // Forgets what was hidden at the last opening; otherwise talents revealed since then would
    // burst on the first draw.
    tableItemMsg_.clear();
    // The last layer, full or not, is never shown.
    const Int layers = std::max<Int>(std::ssize(app.player->talents) - 1, 0) / kPerLayer;
    child<ui::List>("tfList").show(layers, [this](Int index, ui::Widget& row) { drawLayer(index + 1, row); });
    showDecPanle();
    setFreeTFNum();
    setReloadTFNum();
    if (app.player->rebirths() > 0) setPage("c2", 1);
}

void tuanfuPanle::setFreeTFNum() {
    const tianfuMsg& talents = *app.g_tianfuMsg;
    child("textFreeNum").setText(concat("空闲天赋点：", talents.getTFFreeNum(), "/", talents.getTFMaxFreeNum()));
}

void tuanfuPanle::setReloadTFNum() {
    child("textReload").setText(concat("(", formulas::talentRerollsLeft(*app.player), ")"));
}

// The tree.

void tuanfuPanle::reloadListShow() {
    child<ui::List>("tfList").refresh();
}

// Positions run on from layer to layer: with four to a layer, place 2 of layer 3 is (3 - 1) * 4 +
// 2 = 10. cellOf does the reverse.
void tuanfuPanle::drawLayer(Int layer, ui::Widget& row) {
    row.setData(layer);
    row.child("textLev").setText(concat("第", layer, "层"));
    row.child("title").setText(concat("(", formulas::talentPointsInTier(*app.player, layer), ")"));
    for (Int place = 1; place <= kPerLayer; ++place) {
        drawTalent((layer - 1) * kPerLayer + place, row.child("item", place));
    }
}

void tuanfuPanle::setListItemOne(Int position) {
    if (ui::Widget* cell = cellOf(position)) drawTalent(position, *cell);
}

// Draws one cell from the talent's current state, and leaves it as it was if there is no talent at
// the position. The cell's data and press handler are set again on each draw, so they follow the
// position drawn.
void tuanfuPanle::drawTalent(Int position, ui::Widget& cell) {
    const talentInfo* talent = app.g_tianfuMsg->getTianfuTbMsg(position);
    if (!talent) return;
    cell.setData(position);
    // The background goes one step above the level, so level 0 takes the first colour, and stops
    // at the top quality.
    cell.setIcon(iconConTrol::getTianfuYanseBgIcon(std::min(talent->lev + 1, kTopQuality)));
    cell.setPage("c1", talent->needID > 0);
    cell.setPage("c2", position == touchItemID_);
    onPress(cell, [this, position] { touchListItem(position); });

    // A talent stays unknown until a point lies in the layer before its own. The first layer has
    // none before it and is always known.
    const bool unknown = talent->tier() > 1 && formulas::talentPointsInTier(*app.player, talent->tier() - 1) == 0;
    cell.setPage("unknown", unknown);
    cell.setText(unknown ? "未知" : app.g_cfgMsg->rowOrBlank<cfg::tianfu_D>(talent->cfgID).name);
    g_setTextColor(cell.child("title"), !unknown && talent->lev > 0 ? COLOR::WHITE : COLOR::GRAY);
    cell.child("picture").setIcon(talentPicture(talent->cfgID));
    cell.child("points").setText(talent->lev > 0 ? concat(talent->lev) : "");
    // The erase succeeds only if an earlier draw had hidden this talent, so the burst plays once,
    // on the first draw after the reveal. A talent revealed out of view bursts when it is next
    // drawn.
    if (unknown) {
        tableItemMsg_.insert(position);
    } else if (tableItemMsg_.erase(position)) {
        playBurst(cell);
    }
}

void tuanfuPanle::showListItemEff(Int position) {
    if (const ui::Widget* cell = cellOf(position)) playBurst(*cell);
}

void tuanfuPanle::playBurst(const ui::Widget& cell) {
    auto* burst = app.g_gArmature->showArmature("FuncShowExplode", cell.child("stage"), {.position = {36, 36}});
    if (burst) burst->setScale(kBurstScale);
}

ui::Widget* tuanfuPanle::cellOf(Int position) const {
    // The temporary talentInfo serves only to work out the layer from the position. Position 10 is
    // then place (10 - 1) % 4 + 1 = 2 in its row.
    const ui::Widget* row = child("tfList").findByData(talentInfo{.id = position}.tier());
    return row ? row->find("item", (position - 1) % kPerLayer + 1) : nullptr;
}

// The chosen talent.

void tuanfuPanle::touchListItem(Int position) {
    // The exchange stores the new choice before the old cell is redrawn, so that cell loses its
    // mark; the second call then marks the new one.
    setListItemOne(std::exchange(touchItemID_, position));
    setListItemOne(position);
    showDecPanle();
}

void tuanfuPanle::showDecPanle() {
    const talentInfo* talent = app.g_tianfuMsg->getTianfuTbMsg(touchItemID_);
    if (!talent) return;
    const auto& row = app.g_cfgMsg->rowOrBlank<cfg::tianfu_D>(talent->cfgID);
    const double value = app.g_tianfuMsg->getValuetianfu(talent->cfgID, talent->lev);
    child("chosen").setIcon(talentPicture(talent->cfgID));
    child("textName").setText(row.name);
    child("textLev").setText(concat(talent->lev, "|", row.maxLev));
    // The "x" in the description is replaced by the talent's value at its current level.
    child("textDec").setText(g_inalienContentByTbNumber(row.dec, "x", {value}));
    setPage("c1", 1);
}

// The buttons.

void tuanfuPanle::openCatalogue() {
    app.g_WndMgr->showWnd(wnd::kTalentCatalogue);
    app.g_svSendMsgControl->request_getTianfuMsg(TalentRequest::catalogueOpened, kCatalogueId, kCatalogueValue);
}

void tuanfuPanle::addPoint() {
    showListItemEff(touchItemID_);
    playSound(sound::kSuccess);
    const Int layer = talentInfo{.id = touchItemID_}.tier();
    // The objection depends on the layer, while the request names the talent itself.
    if (const auto objection = formulas::talentObjection(*app.player, layer)) return toast(*objection);
    app.g_svSendMsgControl->request_getTianfuMsg(TalentRequest::train, touchItemID_);
}

void tuanfuPanle::askToReset() {
    constexpr Int price = tbGameConst::tfReloadZs;
    offerForDiamonds(concat("是否花费", price, "钻石重置天赋点"), price, TalentRequest::reset);
}

void tuanfuPanle::askToReroll() {
    // A refusal comes before the question, so the player is not asked to pay for a reroll that
    // cannot be had.
    if (const auto objection = formulas::talentRerollObjection(*app.player)) return toast(*objection);
    const Int price = formulas::talentRerollDiamonds(*app.player);
    offerForDiamonds(concat("是否消耗", price, "钻石重置天赋树"), price, TalentRequest::reroll);
}

// The amount is fixed when the question is put, so the price checked is the price shown. The
// balance is checked only after the player agrees, since it may have changed by then.
void tuanfuPanle::offerForDiamonds(std::string question, Int diamonds, Int request) {
    confirm(std::move(question), [this, diamonds, request] {
        if (!app.g_baseConTrol->resEnough(g_resCfgId::diamond, diamonds)) return;
        app.g_svSendMsgControl->request_getTianfuMsg(request);
    });
}

}  // namespace lair
