/*
 * Shows the spirit slots of one race at a time and turns presses on them into requests. Page "c1"
 * is the shared state: it picks the race, and the slot ids, the fit and the grade all derive from
 * it, so a turn of that page needs a reload. A reload draws item 0 and the slots, selects slot 1
 * and then sets the fit bar. Selecting an item stores its index, which the change and devour
 * buttons act on later. Slot records are looked up again for each use and are not altered here.
 */
#include "app/views/pets/B_mShuoChang.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/gData/tbMsg/lyInfoMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/lingyuLev_D.h"
#include "cfg/lingyu_D.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/Vocabulary.h"
#include "public/text/Text.h"

namespace lair {
namespace {

constexpr Int kRaceSpirit = 0;

/// What a slot shows. All of it is empty for a slot without a record.
struct SlotLook {
    std::string title, icon, stars, description;
    Int percent = 0;
    Int quality = 0;
};

SlotLook lookOf(const App& app, const spiritSlotInfo* slot) {
    if (!slot) return {};
    const auto& kind = app.g_cfgMsg->rowOrBlank<cfg::lingyu_D>(slot->cfgID);
    const auto [level, progress, needed] = app.g_lyInfoMsg->mathExpAndlev(slot->id);
    // Whole-number division drops the fraction: 30 of 80 gives 3000 / 80 = 37. A need of zero
    // gives 0 percent instead of a division by zero.
    const Int percent = needed > 0 ? progress * 100 / needed : 0;
    const double value = app.g_lyInfoMsg->mathAttValue(slot->cfgID, level, slot->yanse);
    return {.title = concat(kind.name, percent, "%"),
            .icon = kind.icon.empty() ? "" : iconConTrol::getLyuIcon(kind.icon),
            .stars = G_tb_starText2(level),
            .description = g_inalienContentByTbNumber(kind.dec, "x", {value}),
            .percent = percent,
            .quality = slot->yanse};
}

}  // namespace

void B_mShuoChang::initWnd() {
    onPress("btngh", &B_mShuoChang::askToChange);
    onPress("btnxj", [this] {
        request(SpiritRequest::devour, touchIndex_);
        explode(touchIndex_);
    });
    for (Int each = 1; each <= kRaces; ++each) {
        // The handler names no race: reload reads it from page "c1", so that page must have turned
        // before this runs.
        onPress(child("btnType", each), [this] {
            reload();
            rootLayout().transition("t0").play();
        });
    }
}

const spiritSlotInfo* B_mShuoChang::slot(Int index) const {
    return app.g_lyInfoMsg->getTbMsg(spiritSlotId(race(), index));
}

// Slot 1 counts as open even without a record, so code that goes on to use slot(1) must cope with
// null, as lookOf does.
bool B_mShuoChang::isOpen(Int index) const {
    return index == 1 || (slot(index) && slot(index)->activated());
}

// mathQiheValue takes the page as it is, counted from 0, while race() counts from 1.
Int B_mShuoChang::fitGrade() const {
    return lyInfoMsg::mathZhongzhuYanse(app.g_lyInfoMsg->mathQiheValue(page("c1")));
}

void B_mShuoChang::reload() {
    for (Int index = kRaceSpirit; index <= kSpiritSlotsPerRace; ++index) setItem(index);
    touchItem(1);
    setQiHeBar();
}

void B_mShuoChang::setItem0() {
    ui::Widget& item = child("item", kRaceSpirit);
    item.setPage("c1", fitGrade());
    item.setText(app.g_cfgMsg->rowOrBlank<cfg::lingyuLev_D>(race()).name2);
    onPress(item, [this] { touchItem(kRaceSpirit); });
}

void B_mShuoChang::setItem(Int index) {
    if (index == kRaceSpirit) return setItem0();
    ui::Widget* item = rootLayout().find("item", index);
    if (!item) return;
    // Whether the slot is open is asked at the press, not at the drawing, so a slot activated in
    // between is selected rather than offered again.
    onPress(*item, [this, index] { isOpen(index) ? touchItem(index) : offerActivation(index); });
    item->setPage("c1", !isOpen(index));
    if (!isOpen(index)) return item->setText("未激活");

    const SlotLook look = lookOf(app, slot(index));
    item->setText(look.title);
    item->setIcon(look.icon);
    item->child("iconBg").setIcon(iconConTrol::getLyuYanseIcon(look.quality));
    item->child("starText").setText(look.stars);
    item->child<ui::ProgressBar>("expBar").setValue(look.percent);
}

void B_mShuoChang::touchItem(Int index) {
    if (!rootLayout().find("item", index)) return;
    // The exchange stores the new index and gives back the old one. The old mark is cleared before
    // the new one is set, so touching the selected item again leaves it marked.
    child("item", std::exchange(touchIndex_, index)).setPage("c2", 0);
    child("item", index).setPage("c2", 1);
    showDecPanle(index);
}

void B_mShuoChang::showDecPanle(Int index) const {
    const bool isRace = index == kRaceSpirit;
    // Page 1 stands for a closed slot and ends the drawing, so the descriptions below are written
    // only for the race's spirit or an open slot.
    setPage("c3", !isRace && !isOpen(index));
    if (page("c3") == 1) return;
    setPage("c4", isRace);
    child("textAdd").setText("");
    isRace ? describeRace() : describeSlot(index);
}

void B_mShuoChang::describeRace() const {
    const auto& spirit = app.g_cfgMsg->rowOrBlank<cfg::lingyuLev_D>(race());
    const double value = app.g_lyInfoMsg->mathZhongzhuValue(race(), fitGrade());
    setQualityText(child("textTitle"), spirit.name2, fitGrade());
    child("textDec").setText(g_inalienContentByTbNumber(spirit.zhongzuSkill, "x", {value}));
}

void B_mShuoChang::describeSlot(Int index) const {
    const SlotLook look = lookOf(app, slot(index));
    setQualityText(child("textTitle"), look.title, look.quality);
    child("decIcon").setIcon(look.icon);
    child("textDec").setText(look.description);
    child("starText").setText(look.stars);
    const auto [goodsId, amount] = app.g_lyInfoMsg->mathCLValue(index);
    child("textCl").setText(concat(app.g_getNameConTrol->getAllMsg(goodsId).name, ":", amount));
    child("btngh").setText(isOpen(index) ? "更换" : "激活");
}

void B_mShuoChang::setQiHeBar() const {
    const double fit = app.g_lyInfoMsg->mathQiheValue(page("c1"));
    child("textQihe").setVar("value", concat(fit));
    child<ui::ProgressBar>("qiheBar").setValue(fit);
}

void B_mShuoChang::offerActivation(Int index) {
    // The effect plays as soon as the request is handed over; it does not wait for an answer.
    confirm("是否花费5000转生丹开启", [this, index] {
        request(SpiritRequest::activate, index);
        explode(index);
    });
}

void B_mShuoChang::askToChange() {
    // The flag is set when the question opens, not when it is answered, so from the second press
    // on the change goes ahead without asking, even if the first was declined.
    if (std::exchange(queding_, true)) return change();
    confirm("更换需要花费500钻石", [this] { change(); });
}

void B_mShuoChang::change() const {
    const spiritSlotInfo* chosen = slot(touchIndex_);
    // Slot 1 is open without being activated, so the change button can end here; it then sends an
    // activation and plays no effect.
    if (!chosen || !chosen->activated()) return request(SpiritRequest::activate, touchIndex_);
    request(SpiritRequest::change, touchIndex_);
    app.g_gArmature->showArmatureByNums("FateSellAnimation", child("item", touchIndex_),
                                        {.position = {50, 50}, .speed = 1.5});
    playSound(sound::kSuccess);
}

void B_mShuoChang::request(Int nType, Int index) const {
    app.g_svSendMsgControl->request_lyuInfo(nType, spiritSlotId(race(), index));
}

void B_mShuoChang::explode(Int index) const {
    app.g_gArmature->showArmature("FuncShowExplode", child("item", index), {.position = {50, 60}});
}

}  // namespace lair
