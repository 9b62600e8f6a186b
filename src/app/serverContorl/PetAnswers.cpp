/*
 * Hands each pet answer to one handler, chosen by nType. Most handlers update g_petMsg first,
 * through store or directly, then redraw the pet window and the training panel concerned if they
 * are open, and finish with a notice or a sound. The redraw helpers read the pets back from
 * g_petMsg, so they have to run after the update. Where a change affects a pet's attributes,
 * g_mathConTrol recomputes that pet by the id that store returned.
 */
#include "app/serverContorl/PetAnswers.h"

#include "app/control/bat/batContorl.h"
#include "app/control/getNameConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/TujianMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/gData/tbMsg/petMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/views/pets/B_Pet.h"
#include "app/views/pets/ComponentLevUp.h"
#include "app/views/pets/ComponentLevUpStar.h"
#include "app/views/pets/ComponentTL.h"
#include "app/views/pets/petSkillPanle.h"
#include "proto/response_getPetMsg.h"
#include "public/define/RequestCodes.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"

namespace lair {

PetAnswers::PetAnswers(App& context) : Answers(context) {
    on(&PetAnswers::response_getPetMsg);
}

void PetAnswers::response_getPetMsg(const proto::response_getPetMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case PetAnswer::all: return app.g_petMsg->setpetTbMsgAll(answer.tbPetInfo);
        case PetAnswer::caught: return caught(answer);
        case PetAnswer::deployed: return deployed(answer.status.value_or(0), answer.value.value_or(0));
        case PetAnswer::withdrawn: return withdrawn(answer);
        case PetAnswer::slotOpened: return slotOpened(answer.status.value_or(0));
        case PetAnswer::refined: return refined(answer);
        case PetAnswer::lockToggled: return lockToggled(answer);
        case PetAnswer::levelledUp: return levelledUp(answer);
        case PetAnswer::starExpGained: return starExpGained(answer);
        case PetAnswer::skillLearnt: return skillLearnt(answer);
        case PetAnswer::skillForgotten: return skillForgotten(answer);
        case PetAnswer::skillLevelledUp: return skillLevelledUp();
        case PetAnswer::bookDevoured: return bookDevoured(answer);
        case PetAnswer::released: return released(answer);
        case PetAnswer::placesBought: return placesBought();
        case kOtherPlayer: return app.g_playerMsg->saveGetUserIDMsg3(answer);
    }
}

void PetAnswers::caught(const proto::response_getPetMsg& answer) {
    // Clears the chosen sort order before the new pets are added.
    app.g_petMsg->sortType.reset();
    for (const auto& [id, pet] : fromWire(answer.tbPetInfo)) {
        app.g_petMsg->setpetTbMsg(pet);
        stackToast("宠物：" + app.g_getNameConTrol->getAllMsg(pet.cfgID).name, pet.yanse);
        // Inside the loop, so each pet is counted and announced by itself: three pets in one
        // answer make three notices and three counts.
        app.g_countMsg->addTbCount(TBCountKEY::petNum);
    }
}

void PetAnswers::deployed(Int slot, Int petId) {
    // This answer names only a slot and a pet id, so the stored pet is changed in place through
    // the pointer. An id that is not stored is skipped, but the slot is redrawn all the same.
    if (petInfo* pet = app.g_petMsg->getpetTbMsg(petId)) pet->batIndex = slot;
    redrawDeployment(slot, petId, true);
    app.g_batContorl->reloadPetMsg(slot);
    toast("宠物出战");
}

void PetAnswers::withdrawn(const proto::response_getPetMsg& answer) {
    // A batIndex of 0 means that the pet holds no battle slot. The pet's id comes in value, its
    // slot in status.
    if (petInfo* pet = app.g_petMsg->getpetTbMsg(answer.value.value_or(0))) pet->batIndex = 0;
    // Takes the slot from the answer, since the pet's own batIndex has just been cleared.
    app.g_batContorl->recallPet(answer.status.value_or(0));
    redrawDeployment(answer.status.value_or(0), answer.value.value_or(0), false);
    toast("撤下宠物");
    playSound(sound::kSuccess);
}

// Stores nothing; it only redraws the slot, plays its animation and shows the notice.
void PetAnswers::slotOpened(Int slot) {
    if (auto* pets = window<B_Pet>()) {
        pets->reloadBatPatItemOne(slot);
        pets->showAnima(slot);
    }
    toast("位置开启");
}

void PetAnswers::refined(const proto::response_getPetMsg& answer) {
    // store runs first, as the argument, so redrawSlotOf already finds the refined pet when it
    // looks up the id.
    redrawSlotOf(store(answer));
    redrawDetail();
    if (auto* refining = panel<ComponentTL>()) refining->setTextPanle();
    toast("提炼完成");
    app.g_countMsg->addTbCount(TBCountKEY::cwTl);
    playSound(sound::kGain);
}

void PetAnswers::lockToggled(const proto::response_getPetMsg& answer) {
    for (const auto& [id, pet] : fromWire(answer.tbPetInfo)) {
        app.g_petMsg->setpetTbMsg(pet);
        if (pet.locked()) {
            toast("锁定宠物");
        } else {
            toast("宠物解锁", {.colorID = COLOR::GRAY});
        }
    }
    // status names the list row to redraw. When it is absent, only the details are refreshed.
    redrawDetail(answer.status);
    playSound(sound::kLatch);
}

void PetAnswers::levelledUp(const proto::response_getPetMsg& answer) {
    const Int petId = store(answer);
    redrawDetail(answer.status);
    redrawSlotOf(petId);
    if (auto* levelling = panel<ComponentLevUp>()) levelling->setPanle();
    // Depends on the store above: run earlier, it would recompute the pet from its old level.
    app.g_mathConTrol->reloadPetOne(petId);
    toast("等级提升");
    playSound(sound::kGain);
}

void PetAnswers::starExpGained(const proto::response_getPetMsg& answer) {
    const Int petId = store(answer);
    redrawDetail(answer.status);
    redrawSlotOf(petId);
    toast(concat("获得星级经验+", answer.value.value_or(0)));
    // The presence of szerror marks a new star, and its text is not used. With a value of 30 and
    // no szerror the player reads of 30 experience and nothing is recomputed; with szerror the pet
    // is recomputed as well.
    const bool newStar = answer.szerror.has_value();
    if (newStar) app.g_mathConTrol->reloadPetOne(petId);
    if (auto* stars = panel<ComponentLevUpStar>()) {
        // The panel is refreshed before the effect is played on it. The effect takes value2, or 0
        // when that is missing.
        stars->openWnd();
        stars->buyListItemEff(answer.value2.value_or(0));
    }
    playSound(sound::kSuccess);
}

// Learning and forgetting share skillChanged and pass it the animation to play. Only learning is
// counted.
void PetAnswers::skillLearnt(const proto::response_getPetMsg& answer) {
    skillChanged(answer, &petSkillPanle::showAnima2);
    app.g_countMsg->addTbCount(TBCountKEY::CwDS);
    playSound(sound::kSuccess);
    toast("宠物学会了新技能");
}

void PetAnswers::skillForgotten(const proto::response_getPetMsg& answer) {
    skillChanged(answer, &petSkillPanle::showAnima1);
    toast("宠物遗忘了一个技能");
    playSound(sound::kGain);
}

// Takes no answer and stores no pet, so the details are redrawn from what g_petMsg already holds.
void PetAnswers::skillLevelledUp() {
    toast("等级+1");
    redrawDetail();
    playSound(sound::kSuccess);
}

void PetAnswers::bookDevoured(const proto::response_getPetMsg& answer) {
    toast(concat("熟练度+ ", answer.status.value_or(0)));
    // The collection entry is optional, and one without an id is not stored.
    if (answer.tujianInfo && answer.tujianInfo->id) app.g_TujianMsg->setTbTujianMsg(fromWire(*answer.tujianInfo));
    playSound(sound::kGain);
    if (auto* skills = panel<petSkillPanle>()) {
        skills->openWnd();
        // Touches the item that the panel was showing, so the selection is refreshed after openWnd
        // and the player can go on with the same book.
        skills->touchGoodsItem(skills->showCfgID());
        skills->showAnima0();
    }
}

void PetAnswers::released(const proto::response_getPetMsg& answer) {
    for (const Int id : proto::entries(answer.tbDelMsg)) app.g_petMsg->delpetTbMsg(id);
    // The sorted list is rebuilt after the deletions and before the redraws, or the window could
    // still list pets that are gone.
    app.g_petMsg->getSortPetMsg(std::nullopt, /*rebuild=*/true);
    redrawDetail();
    if (auto* pets = window<B_Pet>()) pets->reloadPatList();
    toast("宠物放生");
    playSound(sound::kGain);
}

void PetAnswers::placesBought() {
    if (auto* pets = window<B_Pet>()) pets->setPetNumText();
    // The number comes from the game's constants, not from the answer.
    toast(concat("宠物栏+", tbGameConst::petBagBuyaddNum));
    playSound(sound::kMoreRoom);
}

// The pointer to a member function picks the animation, which is called with value, or 0 when it
// is missing. With the panel closed no animation plays, but the pet is still stored and
// recomputed.
void PetAnswers::skillChanged(const proto::response_getPetMsg& answer, void (petSkillPanle::*celebrate)(Int) const) {
    const Int petId = store(answer);
    redrawDetail();
    if (auto* skills = panel<petSkillPanle>()) {
        skills->openWnd();
        (skills->*celebrate)(answer.value.value_or(0));
    }
    app.g_mathConTrol->reloadPetOne(petId);
}

void PetAnswers::redrawDeployment(Int slot, Int petId, bool deployed) const {
    auto* pets = window<B_Pet>();
    if (!pets) return;
    pets->reloadBatPatItemOne(slot);
    pets->setListItem(petId);
    // The player may have moved on to another pet while the answer was on its way.
    if (pets->cutTouchID() == petId) pets->showDeployed(deployed);
}

void PetAnswers::redrawDetail(std::optional<Int> rowOfPet) const {
    auto* pets = window<B_Pet>();
    if (!pets) return;
    pets->setPetDecPanl();
    // Redraws one row of the list besides the details, and only when the caller names a pet.
    if (rowOfPet) pets->setListItem(*rowOfPet);
}

void PetAnswers::redrawSlotOf(Int petId) const {
    auto* pets = window<B_Pet>();
    const petInfo* pet = app.g_petMsg->getpetTbMsg(petId);
    // Three conditions have to hold: the window is open, the pet is stored, and it is deployed.
    // The slot is read from the stored pet, so the pet has to be stored first.
    if (pets && pet && pet->deployed()) pets->reloadBatPatItemOne(pet->batIndex);
}

Int PetAnswers::store(const proto::response_getPetMsg& answer) {
    for (const auto& [id, pet] : fromWire(answer.tbPetInfo)) app.g_petMsg->setpetTbMsg(pet);
    return lastId(answer.tbPetInfo);
}

}  // namespace lair
