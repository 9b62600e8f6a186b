/*
 * Runs the inheritance panel, where the levels of the two chosen pieces or pets decide what the
 * first gains and what that costs. The panel keeps no selection of its own: the ids live in
 * g_selectMsg by kind and slot, and page "c1" tells which kind is in force. Each pick or tab
 * change ends in redraw, which draws the slots and works out the terms again. inherit repeats that
 * work before it sends its request, and reloadWnd shows the result and then cleans the selections.
 */
#include "app/views/bag/Componenttoushi.h"

#include "app/common/Palette.h"
#include "app/common/gArmature.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/bag/B_BagSelect.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kHeir = 1;
constexpr Int kGiver = 2;

}  // namespace

void Componenttoushi::openWnd() {
    for (const Int slot : {kHeir, kGiver}) onPress(child("touch", slot), [this, slot] { touchShowBag(slot); });
    for (const auto* tab : {"btnEqu", "btnCw"}) onPress(tab, &Componenttoushi::redraw);
    onPress("btnts", &Componenttoushi::inherit);
    app.g_selectMsg->cleanTbMsg();
    redraw();
}

// The selections are cleaned last, because drawSlots still reads them to show the pair. The cells
// then stay on view until the next redraw.
void Componenttoushi::reloadWnd(GSelectTag kind) {
    drawSlots(kind);
    showAnima();
    clearTerms();
    toast("传承完毕");
    app.g_selectMsg->cleanTbMsg();
}

// The slots.

GSelectTag Componenttoushi::mode() const {
    return page("c1") == 0 ? GSelectTag::equ : GSelectTag::cw;
}

// An id of 0 stands for an empty slot.
Int Componenttoushi::selection(GSelectTag kind, Int slot) const {
    return app.g_selectMsg->getTbSelecMsg2(kind, slot).value_or(0);
}

// Turns either kind of record into the one type that the formulas take, so the terms need no case
// per kind. Without a record it gives nothing, which selectBagClose and setTextlev both use as
// their test.
std::optional<formulas::Lineage> Componenttoushi::lineage(GSelectTag kind, Int id) const {
    const auto of = [](const auto* record) {
        return record ? std::optional(formulas::Lineage(*record)) : std::nullopt;
    };
    return kind == GSelectTag::equ ? of(app.g_zbMsg->getEuqTbMsg(id)) : of(app.g_petMsg->getpetTbMsg(id));
}

void Componenttoushi::touchShowBag(Int slot) {
    app.g_B_BagSelect->openWnd(mode() == GSelectTag::equ ? B_BagSelect::kEquipment : B_BagSelect::kPets);
    app.g_B_BagSelect->setSeleFuc(guard([this, slot] { selectBagClose(slot); }));
}

void Componenttoushi::selectBagClose(Int slot) {
    // The picker lets the player turn to its other page, and so may hand over a pet for a piece.
    const Int id = app.g_selectMsg->getSelectID().value_or(0);
    // An id without a record of the tab's kind is stored as 0, so a wrong pick empties the slot
    // instead of leaving the former choice in it.
    app.g_selectMsg->setTbSelecMsg2(mode(), slot, lineage(mode(), id) ? id : 0);
    redraw();
}

void Componenttoushi::redraw() {
    drawSlots(mode());
    setTextlev();
}

// Each slot has a cell for equipment and one for pets. The kind not in force is handed 0, so that
// its cell hides and the two never show together.
void Componenttoushi::drawSlots(GSelectTag kind) const {
    for (const Int slot : {kHeir, kGiver}) {
        setZbItemOne(slot, kind == GSelectTag::equ ? selection(kind, slot) : 0);
        setCwItemOne(slot, kind == GSelectTag::cw ? selection(kind, slot) : 0);
    }
}

void Componenttoushi::setZbItemOne(Int slot, Int equipmentId) const {
    ui::Widget& cell = child("zbItem", slot);
    app.g_gNodeConTrol->setListItemEqu(cell, equipmentId);
    cell.setVisible(app.g_zbMsg->getEuqTbMsg(equipmentId) != nullptr);
}

void Componenttoushi::setCwItemOne(Int slot, Int petId) const {
    ui::Widget& cell = child("cwItem", slot);
    const bool filled = app.g_petMsg->getpetTbMsg(petId) != nullptr;
    app.g_gNodeConTrol->setListItemCw(cell, petId);
    cell.setVisible(filled);
    // Each slot has a page control of its own, "c2" for the heir and "c3" for the giver, on page 1
    // while a pet fills it.
    setPage(slot == kHeir ? "c2" : "c3", filled);
}

void Componenttoushi::showAnima() const {
    ui::Widget& heir = child(mode() == GSelectTag::equ ? "zbItem" : "cwItem", kHeir);
    app.g_gArmature->showArmatureByNums("FateSellAnimation", heir, {.position = {100, 40}, .speed = 1.5});
    playSound(sound::kSuccess);
}

// The terms.

void Componenttoushi::clearTerms() const {
    setPage("c4", 0);
    child("textlev").setText("");
    child("price").setVisible(false);
}

/// Shows what the pair in the slots would yield and cost, and gives that unless the pair is of no use.
std::optional<formulas::Inheritance> Componenttoushi::setTextlev() const {
    // Clearing first means that no early return below can leave the level or price of a former
    // pair on view.
    clearTerms();
    const auto heir = lineage(mode(), selection(mode(), kHeir));
    const auto giver = lineage(mode(), selection(mode(), kGiver));
    if (!heir || !giver) return std::nullopt;
    // Equal levels are turned down too: an heir at 10 needs a giver at 11 or more to get past
    // this.
    if (heir->level >= giver->level) {
        setPage("c4", 1);
        return std::nullopt;
    }

    const auto terms = formulas::inheritance(*heir, *giver);
    child("textlev").setText(concat("等级：", terms.level, "级"));
    // The level is already written here, while the price stays hidden as clearTerms left it.
    if (terms.gain <= 0) {
        toast("装备顺序错误");
        return std::nullopt;
    }
    const auto material = app.g_getNameConTrol->getAllMsg(terms.cost.id);
    child("price").setVisible(true);
    app.g_gNodeConTrol->setItemCell(child("material"), terms.cost.id);
    setQualityText(child("textRes"), material.name, material.quality);
    child("textNum").setText(concat("x", terms.cost.amount));
    g_setTextColor(child("textNum"), canPay(terms) ? COLOR::WHITE : COLOR::SUCCESS_GREEN);
    return terms;
}

bool Componenttoushi::canPay(const formulas::Inheritance& terms) const {
    // Holding exactly the amount is enough: 5 held pays a cost of 5.
    return app.g_bagMsg->getGoodsTbMsg(terms.cost.id) >= terms.cost.amount;
}

void Componenttoushi::inherit() {
    drawSlots(mode());
    // Worked out afresh, since the records or the stock may have changed since the last redraw.
    // Nothing comes back for an incomplete pair, an heir not below its giver, or no gain.
    const auto terms = setTextlev();
    if (!terms) return;
    if (!canPay(*terms)) return toast(app.g_getNameConTrol->getAllMsg(terms->cost.id).name + "不足");
    const Int request = mode() == GSelectTag::equ ? TreasureRequest::inheritEquipment : TreasureRequest::inheritPet;
    app.g_svSendMsgControl->request_getBaozangMsg(request, selection(mode(), kHeir), selection(mode(), kGiver));
}

}  // namespace lair
