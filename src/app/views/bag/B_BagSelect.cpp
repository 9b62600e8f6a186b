/*
 * Runs the picker in which the player chooses a piece of equipment or a pet. openWnd makes the
 * dialog if needed and shows one of two pages: equipment, drawn by the nested shelf, or a sorted
 * pet list with details of the touched pet. Both pages end in choose, which stores the id in
 * g_selectMsg and closes the dialog. The close callback runs after that, so it can read the
 * choice.
 */
#include "app/views/bag/B_BagSelect.h"

#include "app/common/Palette.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/selectMsg.h"
#include "app/views/pets/PetLooks.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

/// Under the confirm dialog and its backdrop.
constexpr int kLayer = -10;
constexpr int kPickingPage = 1;

}  // namespace

void B_BagSelect::openWnd(Int tag) {
    // show returns true only when it has made the component, so the buttons are bound once per
    // component and a call on an open picker just changes the page. Without a backdrop, a press
    // outside does not close it.
    if (show({.package = "B_Bag", .component = "B_BagSelect", .layer = kLayer, .backdrop = std::nullopt})) {
        shelf_.moveInto(rootLayout());
        bindButtons();
    }
    touchBtn(tag);
}

void B_BagSelect::closeWnd() {
    // A copy is run, so a callback that calls setSeleFuc does not destroy the function being
    // executed. It runs while the dialog is still up, and it stays set for later closes.
    if (const Callback onClose = onClose_) onClose();
    Popup::closeWnd();
}

void B_BagSelect::bindButtons() {
    onPress("closeBtn", &B_BagSelect::closeWnd);
    onPress("btnAdd", [this] { shelf_.offerPlaces(); });
    for (const Int tag : {kEquipment, kPets}) onPress(child("btn", tag), [this, tag] { touchBtn(tag); });
    // Every slot button leads to the equipment page, which also brings the player back from the
    // pets.
    for (Int slot = 0; slot <= kWornSlots; ++slot) onPress(child("btnEuq", slot), [this] { touchBtn(kEquipment); });
    for (const Int order : {petSortType::Lev, petSortType::zz, petSortType::yans}) {
        onPress(child("checkBtncw", order), [this, order] { reloadPatList(order); });
    }
}

void B_BagSelect::touchBtn(Int tag) {
    setPage("c2", tag == kPets);
    // Opens in the stored order, or by petSortType::yans when none is stored.
    if (tag == kPets) return reloadPatList(app.store.getInteger("sortType", petSortType::yans));
    shelf_.build();
    shelf_.showCount();
}

void B_BagSelect::choose(Int id) {
    // Must come before closeWnd, whose callback may read the chosen id.
    app.g_selectMsg->setSelectID(id);
    closeWnd();
}

void B_BagSelect::Shelf::finishDetail(ui::Widget& detail, const equInfo& piece) {
    detail.setPage("c4", kPickingPage);
    // The id is copied into the callback, since the piece is only a reference passed in for this
    // drawing. The shelf has no link to its owner and reaches the picker through app.
    onPress(detail.child("btnSele"), [this, id = piece.id] { app.g_B_BagSelect->choose(id); });
}

// Pets.

void B_BagSelect::reloadPatList(Int order) {
    pets_ = app.g_petMsg->getSortPetMsg(order);
    // Ids without pet data are dropped, so the list and the empty notice count only pets that can
    // be shown.
    std::erase_if(pets_, [this](Int id) { return !app.g_petMsg->getpetTbMsg(id); });
    setPage("c6", order - 1);
    child("noPets").setVisible(pets_.empty());
    child<ui::List>("petList").show(pets_.size(), guard([this](Int index, ui::Widget& row) {
                                        drawPetRow(row, pets_[static_cast<std::size_t>(index)]);
                                    }));
}

void B_BagSelect::drawPetRow(ui::Widget& row, Int petId) {
    row.setData(petId);
    app.g_gNodeConTrol->setListItemCw(row, petId, guard([this, petId] { touchPet(petId); }));
    row.setPage("c1", petId == touchedPet_);
}

void B_BagSelect::touchPet(Int petId) {
    const petInfo* pet = app.g_petMsg->getpetTbMsg(petId);
    // Set before the refresh, because drawPetRow compares each row with it. It becomes 0 when the
    // pet is gone, and then no row is highlighted.
    touchedPet_ = pet ? petId : 0;
    child<ui::List>("petList").refresh();
    setPage("petTouched", pet != nullptr);
    if (!pet) return;
    showPet(*pet);
    drawSkillSlots(app, rootLayout(), *pet);
    // Bound again at each touch so that the button carries the id of the pet now described.
    onPress("btncwSeleD", [this, petId] { choose(petId); });
}

void B_BagSelect::showPet(const petInfo& pet) const {
    const mathConTrol& math = *app.g_mathConTrol;
    // A pet without a known aptitude is shown and calculated with 0.
    const double aptitude = app.g_petMsg->getPetZZ(pet.id).value_or(0);
    const auto stat = [&](PetStat which) { return math.mathPetBaseAtt(pet.Level, which, aptitude, pet.id).display; };

    app.g_gNodeConTrol->setItemCell(child("cell"), pet.cfgID, pet.yanse);
    setQualityText(child("petName"), app.g_getNameConTrol->getAllMsg(pet.cfgID).name, pet.yanse);
    setQualityText(child("textLev"), concat("等级：", pet.Level), pet.yanse);
    setQualityText(child("textZZ"), concat("资质：", aptitude), pet.yanse);
    // The bar is measured against the next star: a pet with starLev 3 uses the maximum for 4.
    child<ui::ProgressBar>("barExp").set(pet.nExp, math.mathPetMaxExp(pet.starLev + 1));
    child("starText").setText(G_tb_starText(pet.starLev));
    // One number picks the label, the PetStat and the petAttCeMsg entry, so the three numberings
    // must stay in step.
    for (Int figure = 1; figure <= kPetFigures; ++figure) {
        child("TextAtt", figure).setVar("value", stat(static_cast<PetStat>(figure)));
        child("TextAttCe", figure).setVar("value", math.mathPetAttCe(pet, static_cast<petAttCeMsg>(figure)).display);
    }
    child("TextChouhen").setText(concat("仇恨值:", stat(PetStat::threat)));
    child("iconClock").setVisible(pet.locked());
    setPage("c5", pet.deployed());
}

}  // namespace lair
