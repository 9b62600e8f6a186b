/*
 * Lets the selected pet learn a skill from a book or forget one, and devours books. A touch on a
 * slot or a book fills the same description area and records what it shows in pages "c1" and "c2".
 * The buttons read those pages back through shown() to decide what to send. Opening picks the pet,
 * binds the buttons, draws the slots, selects slot 1 and then fills the book list.
 */
#include "app/views/pets/petSkillPanle.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/bag/StockRow.h"
#include "app/views/pets/PetLooks.h"
#include "platform/anim/Armature.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/PetTraining.h"
#include "public/text/Concat.h"

namespace lair {

void petSkillPanle::openWnd() {
    const petInfo* learner = turnToSelected();
    if (!learner) return;
    initWnd();
    setTextPanle(*learner);
    touchIndex(1);
    reloadList();
}

void petSkillPanle::initWnd() {
    onPress("btn", &petSkillPanle::learnOrForget);
    onPress("btnTs", &petSkillPanle::devour);
    onPress("btnSell", &petSkillPanle::devour);
}

void petSkillPanle::setTextPanle(const petInfo& pet) {
    drawPetRow(app, child("petPanle"), pet);
    drawSkillSlots(app, rootLayout(), pet);
    for (Int slot = 1; slot <= kPetSkillSlots; ++slot) {
        onPress(child("TextSkill", slot), [this, slot] { touchIndex(slot); });
    }
}

void petSkillPanle::reloadList() {
    std::vector<Int> books;
    for (const auto& [id, count] : app.g_bagMsg->getpetSkillTbMsg()) books.push_back(id);
    // Books are listed in the reverse of the bag's order.
    std::ranges::reverse(books);
    child("noBooks").setVisible(books.empty());
    // The row callback holds its own copy of the ids, since the local vector ends with this method
    // while rows may be drawn again by a later refresh.
    child<ui::List>("bagList").show(books.size(), [this, books](Int index, ui::Widget& row) {
        setListItemPet(row, books[static_cast<std::size_t>(index)]);
    });
}

void petSkillPanle::setListItemPet(ui::Widget& row, Int bookId) {
    drawStockRow(app, row, bookId);
    row.setData(bookId);
    row.setPage("c1", bookId == curTouchGoodsID_);
    onPress(row, [this, bookId] { touchGoodsItem(bookId); });
}

// Page "c3" marks the slot, counted from 1. An empty slot, or a pet that has gone, gives skill id
// 0 and so the text for no skill.
void petSkillPanle::touchIndex(Int slot) {
    setPage("c3", slot);
    selfIndex_ = slot;
    setDecPanle(pet() ? pet()->skillMsg[slot] : 0, Shown::slot);
}

void petSkillPanle::touchGoodsItem(Int bookId) {
    // Both ids are set before the refresh, because the rows compare themselves with
    // curTouchGoodsID_ as they are drawn. Page 0 of "c3" then takes the mark off the slots.
    curTouchGoodsID_ = showCfgID_ = bookId;
    child<ui::List>("bagList").refresh();
    setPage("c3", 0);
    setDecPanle(bookId, Shown::book);
    child("textNum").setText(concat("数量：", app.g_bagMsg->getpetSkillTbMsg(bookId)));
}

void petSkillPanle::setDecPanle(Int skillId, Shown source) {
    // Page 1 of "c2" means nothing to show. The early return leaves "c1" as it was, which is why
    // shown() has to test "c2" first.
    setPage("c2", skillId <= 0);
    if (skillId <= 0) return child("textDec").setText("无技能");

    setPage("c1", source == Shown::slot);
    const formulas::SkillFamily family = app.g_bagMsg->getpetSkillTbMsgLev(skillId);
    const auto naming = app.g_getNameConTrol->getAllMsg(skillId);
    app.g_gNodeConTrol->setItemCell(child("picture"), skillId);
    setQualityText(child("textGoodsName"), concat(naming.name, "Lv.", family.level), naming.quality);
    child("textDec").setText(formulas::petSkillDescription({*app.player, *app.g_cfgMsg}, skillId));
    // The bar measures the family's proficiency against what its present level needs.
    child<ui::ProgressBar>("barExp").set(family.proficiency, app.g_mathConTrol->mathPetSkillNeedSLD(family.level));
}

petSkillPanle::Shown petSkillPanle::shown() const {
    if (page("c2") == 1) return Shown::nothing;
    return page("c1") == 1 ? Shown::slot : Shown::book;
}

void petSkillPanle::learnOrForget() {
    if (shown() == Shown::book) return request(PetRequest::learnSkill, showCfgID_);
    if (shown() == Shown::nothing) return;
    // The slot is captured when the question opens, so touching another slot before answering does
    // not change which skill is forgotten.
    confirm("遗忘后技能将会消失，是否需要遗忘", [this, slot = selfIndex_] { request(PetRequest::forgetSkill, slot); });
}

void petSkillPanle::devour() {
    // Sends only the book's id, past PetPanel::request, because devouring concerns no pet and
    // needs none to be present.
    if (shown() == Shown::book) app.g_svSendMsgControl->request_getPetMsg(PetRequest::devourBook, showCfgID_);
}

void petSkillPanle::showAnima0() const {
    app.g_gArmature->showArmatureByNums("FateSellAnimation", child("barExp"), {.position = {50, 20}});
    playSound(sound::kSuccess);
}

void petSkillPanle::showAnima1(Int slot) const {
    // A slot without a line is ignored, so the number may come from outside without a check.
    ui::Widget* line = rootLayout().find("TextSkill", slot);
    if (!line) return;
    app.g_gArmature->showArmatureByNums("FateSellAnimation", *line, {.position = {36, 20}});
    playSound(sound::kSuccess);
}

void petSkillPanle::showAnima2(Int slot) const {
    ui::Widget* line = rootLayout().find("TextSkill", slot);
    if (!line) return;
    if (auto* effect = app.g_gArmature->showArmature("FuncShowExplode", *line, {.position = {36, 20}})) {
        effect->setScale(0.7F);
    }
}

}  // namespace lair
