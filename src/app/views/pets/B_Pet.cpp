/*
 * Draws the pets screen from petMsg and sends the player's choices as pet requests. Pets are kept
 * by id and looked up again at each use, because one may have gone in the meantime. Opening draws
 * the battle slots, then the list, and then selects the first pet that the list drew. Part of the
 * state lives in the pages of the layout: "c1" says whether pets are being released, and "c5"
 * whether the battle button deploys or withdraws. Ticks gathered in release mode are checked once
 * more before they are sent.
 */
#include "app/views/pets/B_Pet.h"

#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/baseConTrol.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/newGuide.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/pets/ComponentLevUp.h"
#include "app/views/pets/ComponentLevUpStar.h"
#include "app/views/pets/ComponentTL.h"
#include "app/views/pets/PetLooks.h"
#include "app/views/pets/petSkillPanle.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Dungeon.h"
#include "player/formulas/PetTraining.h"
#include "public/define/ServerKeys.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {

void B_Pet::initWnd() {
    onPress("btnLeUp", &B_Pet::train<ComponentLevUp>);
    onPress("btnStarUp", &B_Pet::train<ComponentLevUpStar>);
    onPress("btnTL", &B_Pet::train<ComponentTL>);
    onPress("btnSkill", &B_Pet::openSkills);
    onPress("btnClock", [this] { requestForSelected(PetRequest::toggleLock); });
    onPress("btnBat", [this] { requestForSelected(page("c5") == 0 ? PetRequest::deploy : PetRequest::withdraw); });
    onPress("btnFS", &B_Pet::beginOrCancelRelease);
    onPress("btnQD", &B_Pet::confirmRelease);
    onPress("checkBtnAll", &B_Pet::tickAll);
    onPress("btnLy", &B_Pet::openSpiritDomain);
    onPress("addPatNum", &B_Pet::offerPlaces);
    for (const Int order : {petSortType::Lev, petSortType::zz, petSortType::yans}) {
        onPress(child("checkBtn", order), [this, order] { reloadPatList(order); });
    }
}

void B_Pet::openWnd() {
    // Ticks from an earlier visit must not carry over into the next release.
    selectPetMsg_.clear();
    child("checkBtnAll").setText("0");
    initCheckBtn();
    reloadBatPatItemAll();
    reloadPatList();
    // This has to follow reloadPatList, which sets first_ while it draws the rows. Without pets
    // first_ is empty, and the screen turns to its page for no selection.
    touchPetItem(first_);
    app.g_newGuide->isGuideContorlWnd(kId);
}

void B_Pet::initCheckBtn() {
    // Pages count from 0 and sort orders from 1, so a stored order of 2 shows page 1.
    setPage("c4", app.store.getInteger("sortType", petSortType::Lev) - 1);
}

// The battle slots.

void B_Pet::reloadBatPatItemAll() {
    for (Int slot = 1; slot <= kBattleSlots; ++slot) reloadBatPatItemOne(slot);
}

void B_Pet::reloadBatPatItemOne(Int slot) {
    ui::Widget* item = rootLayout().find("patItem", slot);
    if (!item) return;
    // The answer is either kLockedSlot or an id to look up in petMsg. An id without a pet means
    // that the slot is open but empty.
    const Int occupant = app.g_petMsg->isOpenBatIndex(slot);
    item->setPage("c1", occupant == kLockedSlot);
    if (occupant == kLockedSlot) return onPress(*item, [this, slot] { offerBattleSlot(slot); });

    // The id is fixed when the slot is drawn, so the press checks that the pet still exists. A
    // slot has to be redrawn when its occupant changes.
    onPress(*item, [this, occupant] {
        if (app.g_petMsg->getpetTbMsg(occupant)) touchPetItem(occupant);
    });
    const petInfo* pet = app.g_petMsg->getpetTbMsg(occupant);
    // An emptied slot must be cleared explicitly, or it would go on showing the pet that left.
    if (!pet) {
        app.g_gNodeConTrol->setItemCell(item->child("cell"), 0);
        for (const std::string_view text : {"title", "textLev", "starText"}) item->child(text).setText("");
        return;
    }
    app.g_gNodeConTrol->setItemCell(item->child("cell"), pet->cfgID, pet->yanse);
    item->child("title").setText(app.g_getNameConTrol->getAllMsg(pet->cfgID).bareName);
    setQualityText(item->child("textLev"), concat(pet->Level, "级"), pet->yanse);
    item->child("starText").setText(G_tb_starText(pet->starLev));
}

void B_Pet::offerBattleSlot(Int slot) {
    const Int price = formulas::battleSlotPrice(slot);
    confirm(concat("是否花费", price, "钻石开启一个战位"), [this, slot, price] {
        // The balance is checked when the player agrees, so it counts the diamonds held then and
        // not when the question appeared.
        if (!app.g_baseConTrol->resEnough(g_resCfgId::diamond, price)) return;
        app.g_svSendMsgControl->request_getPetMsg(PetRequest::openSlot, slot);
    });
}

void B_Pet::showAnima(Int slot) const {
    ui::Widget* item = rootLayout().find("patItem", slot);
    if (!item) return;
    app.g_gArmature->showArmatureByNums("FateSellAnimation", *item, {.position = {36, 40}, .speed = 1.5});
    playSound(sound::kSuccess);
}

// The list.

void B_Pet::reloadPatList(std::optional<Int> order) {
    petTbMsg_ = app.g_petMsg->getSortPetMsg(order.value_or(app.store.getInteger("sortType", petSortType::yans)));
    first_.reset();
    // Rows are drawn by index into petTbMsg_, so that vector has to be replaced before the list is
    // shown. Clearing first_ beforehand lets the first row drawn claim it.
    child<ui::List>("petList").show(petTbMsg_.size(), [this](Int index, ui::Widget& row) {
        const Int petId = petTbMsg_[static_cast<std::size_t>(index)];
        if (!first_) first_ = petId;
        drawRow(row, petId);
    });
    setPetNumText();
}

void B_Pet::setListItem(Int petId) {
    if (ui::Widget* row = child("petList").findByData(petId)) drawRow(*row, petId);
}

void B_Pet::drawRow(ui::Widget& row, Int petId) {
    // setListItem finds a row again by this id.
    row.setData(petId);
    const petInfo* pet = app.g_petMsg->getpetTbMsg(petId);
    if (!pet) return;
    drawPetRow(app, row, *pet);
    row.setPage("c1", petId == cutTouchID_);
    // The second page needs both release mode and a pet that may go, so locked and deployed pets
    // do not get it.
    row.setPage("c2", releasing() && mayRelease(petId));
    row.child("checkBtn1").setText(selectPetMsg_.contains(petId) ? "1" : "0");
    onPress(row.child("touchItem"), [this, petId] { touchPetItem(petId); });
    onPress(row.child("checkBtn1"), [this, petId] { tick(petId); });
}

void B_Pet::setPetNumText() {
    child("petNumText").setText(concat("拥有：", petTbMsg_.size(), "/", app.g_mathConTrol->mathMaxPetNum()));
}

void B_Pet::offerPlaces() {
    confirm(
        concat("是否花费", formulas::petPlacesPrice(*app.player), "钻石扩展宠物栏,容量+", tbGameConst::petBagBuyaddNum),
        [this] { app.g_svSendMsgControl->request_getPetMsg(PetRequest::buyPlaces); });
}

// The selected pet.

const petInfo* B_Pet::selected() const {
    return cutTouchID_ ? app.g_petMsg->getpetTbMsg(*cutTouchID_) : nullptr;
}

void B_Pet::touchPetItem(std::optional<Int> petId) {
    // The selection changes before the old row is redrawn, because drawRow marks the row whose id
    // equals cutTouchID_. In the opposite order the old row would keep its mark.
    if (const auto previous = std::exchange(cutTouchID_, petId)) setListItem(*previous);
    setPage("c6", !selected());
    if (selected()) {
        setListItem(*petId);
        setPetDecPanl();
    }
    // An open sub-panel follows the selection.
    const std::string shown = app.g_panleMgr->panleID();
    // This happens only while the pets screen is the top window. Without a selection the panel is
    // given 0.
    if (!shown.empty() && app.g_WndMgr->getTopWndID() == kId) app.g_panleMgr->showWndPanle(shown, petId.value_or(0));
}

void B_Pet::setPetDecPanl() {
    const petInfo* pet = selected();
    // A selected pet that has gone becomes no selection. The two methods do not call each other
    // endlessly, since touchPetItem comes back here only if a pet is selected.
    if (!pet) return touchPetItem(std::nullopt);

    app.g_gNodeConTrol->setItemCell(child("portrait"), pet->cfgID, pet->yanse);
    setQualityText(child("petName"), app.g_getNameConTrol->getAllMsg(pet->cfgID).name, pet->yanse);
    setQualityText(child("textLev"), concat("等级：", pet->Level), pet->yanse);
    setQualityText(child("textZZ"), concat("资质：", *app.g_petMsg->getPetZZ(pet->id)), pet->yanse);
    // The bar is measured against the next star: for a pet with 2 stars the maximum is
    // mathPetMaxExp(3).
    child<ui::ProgressBar>("barExp").set(pet->nExp, app.g_mathConTrol->mathPetMaxExp(pet->starLev + 1));
    drawRace(app, child("textZZD"), *pet, /*shortName=*/false);
    child("starText").setText(G_tb_starText(pet->starLev));
    drawFigures(*pet);
    drawSkillSlots(app, rootLayout(), *pet);

    showDeployed(pet->deployed());
    child("iconClock").setVisible(pet->locked());
    child("btnClock").setText(pet->locked() ? "解锁" : "锁定");
    child("btnClock").setGreyed(pet->locked());
}

void B_Pet::drawFigures(const petInfo& pet) const {
    const auto figure = [&, aptitude = *app.g_petMsg->getPetZZ(pet.id)](PetStat stat) {
        return app.g_mathConTrol->mathPetBaseAtt(pet.Level, stat, aptitude, pet.id);
    };
    for (Int number = 1; number <= kPetFigures; ++number) {
        // One number picks the stat, its rating and the labels, so PetStat and petAttCeMsg must
        // stay in step from 1 to kPetFigures.
        const formulas::PetFigure stat = figure(static_cast<PetStat>(number));
        // The value already includes the command bonus, which is taken out here and shown beside
        // it: 120 with a bonus of 20 reads as 100 and +20.
        child("TextAtt", number).setVar("value", concat(stat.value - stat.commandBonus));
        child("TexttsAtt", number).setText(concat("+", stat.commandBonus));
        const formulas::Figure rating = app.g_mathConTrol->mathPetAttCe(pet, static_cast<petAttCeMsg>(number));
        child("TextAttCe", number).setVar("value", rating.value.text());
    }
    child("TextChouhen").setText(concat("仇恨值:", figure(PetStat::threat).value));
}

void B_Pet::requestForSelected(Int nType) const {
    if (selected()) app.g_svSendMsgControl->request_getPetMsg(nType, cutTouchID_);
}

template <class Panel>
void B_Pet::train() {
    if (!selected()) return;
    app.g_panleMgr->showWndPanle<Panel>();
    setPage("c2", 1);
}

void B_Pet::openSkills() {
    // The floor is checked before the selection, so the hint appears even if no pet is selected.
    if (app.player->floor(kFirstDungeon) < formulas::kPetSkillsFloor) return toast("黑石塔60层后开启");
    if (selected()) app.g_panleMgr->showWndPanle<petSkillPanle>();
}

void B_Pet::openSpiritDomain() {
    if (app.player->rebirths() < formulas::kSpiritDomainRebirths) return toast("8转后开启");
    app.g_WndMgr->showWnd(wnd::kSpiritDomain);
}

// Releasing.

bool B_Pet::mayRelease(Int petId) const {
    // An id whose pet no longer exists is refused too, so callers may pass ids they have kept for
    // a while.
    const petInfo* pet = app.g_petMsg->getpetTbMsg(petId);
    return pet && !pet->locked() && !pet->deployed();
}

void B_Pet::flipReleaseMode() {
    setPage("c1", !releasing());
    // releasing() reads page "c1", so after the line above it already gives the new mode, and "c3"
    // follows it.
    setPage("c3", releasing());
    setPage("c2", 0);
}

void B_Pet::beginOrCancelRelease() {
    flipReleaseMode();
    // The mode has been flipped by now: if releasing() is true, this press began a release,
    // otherwise it cancelled one.
    tunshiPet_ = releasing() ? cutTouchID_ : std::nullopt;
    showCheckBtn();
}

void B_Pet::confirmRelease() {
    flipReleaseMode();
    // A pet may have been locked, deployed or lost since it was ticked.
    std::vector<Int> leaving;
    // The exchange empties the set at once, while the loop runs over the old ticks.
    for (const Int petId : std::exchange(selectPetMsg_, {})) {
        if (mayRelease(petId)) leaving.push_back(petId);
    }
    // tunshiPet_ travels with the list, so it may be cleared only after this. If no ticked pet may
    // still go, nothing is sent, but the mode ends all the same.
    if (!leaving.empty()) app.g_svSendMsgControl->request_getPetMsg(PetRequest::release, tunshiPet_, {}, leaving);
    tunshiPet_.reset();
    child("checkBtnAll").setText("0");
    showCheckBtn();
}

void B_Pet::tick(Int petId) {
    // erase returns the number of ids removed, so 0 means that the pet was not ticked and has to
    // be added.
    if (!selectPetMsg_.erase(petId)) selectPetMsg_.insert(petId);
    setListItem(petId);
}

void B_Pet::tickAll() {
    // The box's text is the state itself: "0" means that this press ticks all, and "1" that it
    // clears all.
    const bool all = child("checkBtnAll").text() == "0";
    child("checkBtnAll").setText(all ? "1" : "0");
    if (!all) selectPetMsg_.clear();
    for (const Int petId : petTbMsg_) {
        // Of pets 1, 2 and 3, with 2 locked and 3 selected when the release began, only 1 is
        // added. If tunshiPet_ is empty, it differs from every id and spares none.
        if (all && mayRelease(petId) && petId != tunshiPet_) selectPetMsg_.insert(petId);
    }
    showCheckBtn();
}

void B_Pet::showCheckBtn() {
    // Neither the order nor petTbMsg_ changes here. The rows are only redrawn to pick up the
    // current mode and ticks.
    child<ui::List>("petList").refresh();
}

}  // namespace lair
