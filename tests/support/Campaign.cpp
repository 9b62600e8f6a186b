/*
 * Plays the game as a casual player would: it reads the client's records and the rules' formulas
 * to decide, then presses controls to act. A visit runs through treasury, role, skill, equipment,
 * bag and pets in a fixed order, and some steps start from the window that the previous one left
 * open. Records are read again after an answer, since presses change them.
 */
#include "support/Campaign.h"

#include <algorithm>

#include "app/control/bat/Treasury.h"
#include "cfg/zhuangbei_D.h"
#include "player/Player.h"
#include "player/formulas/Dungeon.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Growth.h"
#include "player/formulas/PetTraining.h"
#include "player/formulas/Pets.h"
#include "player/formulas/Role.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"
#include "support/Rig.h"
#include "support/SampleTables.h"

namespace lair::test {
namespace {

constexpr std::string_view kRoleTab = "btn2";
constexpr std::string_view kFieldTab = "btn3";
constexpr std::string_view kPetsTab = "btn5";
constexpr std::string_view kBagTab = "btn6";

/// The bag is cleared once it holds more pieces than this.
constexpr std::size_t kClutter = 15;

// The sum of the piece's two main lines. It is meant for comparing pieces of one slot.
double worth(const equInfo& piece) {
    return formulas::mainLine(sampleTables(), piece, 1).value + formulas::mainLine(sampleTables(), piece, 2).value;
}

/// 0 when nothing fits.
Int bestPieceFor(const Player& player, Int slot) {
    // The worn piece is the one to beat, and a candidate must be strictly better. On a tie the
    // worn piece stays, which spares a pointless change.
    const equInfo* best = findIn(player.equipment, player.tbZbID[slot]);
    for (const Int id : player.euqTbMsg) {
        const equInfo& piece = player.equipment.at(id);
        if (formulas::equipmentRow(sampleTables(), piece.cfgID).nType != slot) continue;
        if (!best || worth(piece) > worth(*best)) best = &piece;
    }
    return best ? best->id : 0;
}

/// 0 when every pet fights.
Int bestIdlePet(const Player& player) {
    // Takes the first pet in the sorted order that is not deployed.
    for (const Int id : formulas::sortedPets({player, sampleTables()}, petSortType::zz)) {
        if (!player.pets.at(id).deployed()) return id;
    }
    return 0;
}

}  // namespace

Campaign::Campaign(Rig& rig) : rig_(rig), player_(rig.player()) {}

// The order matters: studySkill presses a button without opening a tab and relies on growRole
// having opened the role's, and feedPets likewise relies on fieldPets having opened the pets' tab.
void Campaign::lookIn() {
    emptyTreasury();
    growRole();
    studySkill();
    dress();
    if (records().euqTbMsg.size() > kClutter) clearBag();
    fieldPets();
    feedPets();
}

void Campaign::idle(double seconds) {
    openTab(kRoleTab);
    player_.wait(seconds);
}

void Campaign::emptyTreasury() {
    openTab(kFieldTab);
    const Int level = records().treasuryLevel();
    // Has to be read before the coins are collected, which would make a full treasury look roomy.
    const bool wasFull = rig_.app().treasury->coins().toDouble() >= formulas::treasuryCapacity(level).toDouble();
    ask("btnGet");
    // The upgrade is tried only if the capacity had been reached.
    if (!wasFull) return;
    player_.press("btnLevUp");
    ask("Component1Baoku.btn");
    player_.press("Component1Baoku.closeBtn");
}

void Campaign::growRole() {
    const Player& me = records();
    // Reads the records afresh at each call, so that levels and evolutions gained on the way count
    // at once.
    const auto atLimit = [&] { return me.level() >= formulas::maxLevel(me.evolution()); };
    openTab(kRoleTab);
    if (me.level() >= formulas::levelForRebirth(me)) {
        player_.press("btnzs");
        // The panel is opened first, but its button is pressed only when the material suffices.
        if (held(GoodsId::rebirthMaterial) >= formulas::rebirthMaterials(me)) ask("zhuanshengPanle.btn1");
    }
    if (atLimit() && me.evolution() < formulas::maxEvolution(me)) {
        player_.press("btnjh");
        if (held(GoodsId::evolutionMaterial) >= formulas::evolutionMaterials(me)) ask("jinhuaPanle.btn1");
    }
    player_.press("btnsj");
    // btn10 is used for as long as it can be pressed, then btn1 for what is left. Both loops also
    // end at the level limit or when the formulas object.
    for (const auto button : {"LvUpPanle.btn10", "LvUpPanle.btn1"}) {
        while (!atLimit() && !formulas::levelUpObjection(me, me.level()) && player_.canPress(button)) ask(button);
    }
}

void Campaign::studySkill() {
    player_.press("btnjn");
    ask("btnGetXS");
    for (Int level = -1; std::exchange(level, valueIn(records().skillLevels, 1)) != level;) {
        player_.pressRow("skillList", 1, "btnLevUp");
        player_.frame();
    }
    player_.pressEscape();
}

void Campaign::dress() {
    for (Int slot = 1; slot <= kWornSlots; ++slot) {
        const Int best = bestPieceFor(records(), slot);
        // Also skips an empty slot that nothing fits, where both sides are 0.
        if (best == records().tbZbID[slot]) continue;
        openTab(kRoleTab);
        player_.press(concat("euqItem", slot));
        // Rows of this list carry the id of their piece, by which the row is found.
        player_.pressRow("bagListEuq", best);
        ask("btnTake");
        player_.pressEscape();
    }
}

void Campaign::clearBag() {
    openTab(kBagTab);
    player_.press("btnFjie");
    player_.press("touchSelect");
    ask("btnQD");
    // The question does not come up each time, and pressing a text that is not there would fail
    // the run.
    if (player_.seesText("确定")) player_.pressText("确定");
}

void Campaign::fieldPets() {
    openTab(kPetsTab);
    // The condition is checked again for each slot, so the loop ends once no pet is idle.
    for (Int slot = 1; slot <= kBattleSlots && bestIdlePet(records()) != 0; ++slot) {
        if (records().battleSlot(slot) == kLockedSlot) {
            // Too few diamonds end the whole step, and later slots are not tried.
            if (records().resource(g_resCfgId::diamond).toDouble() < formulas::battleSlotPrice(slot)) return;
            player_.press(concat("patItem", slot));
            player_.pressText("确定");
            player_.frame();
        }
        // Read anew, because a slot just bought should now be empty. An occupied slot is skipped,
        // as is one that is still locked.
        if (records().battleSlot(slot) != kEmptySlot) continue;
        // The list does not show a pet that was caught while it was open.
        openTab(kPetsTab);
        player_.pressRow("petList", bestIdlePet(records()), "touchItem");
        ask("btnBat");
    }
}

void Campaign::feedPets() {
    for (Int slot = 1; slot <= kBattleSlots; ++slot) {
        const Int id = records().battleSlot(slot);
        // Values up to kEmptySlot stand for no pet, and at() below would throw for them.
        if (id <= kEmptySlot) continue;
        const Int level = records().pets.at(id).Level;
        // Checks the fruit for a single level: a pet gains at most one per visit, and a costly pet
        // does not keep the next from being fed.
        if (held(GoodsId::beastFruit) < formulas::mathLevUpNeedNum(level)) continue;
        player_.press(concat("patItem", slot));
        player_.press("btnLeUp");
        ask("ComponentLevUp.btnLeUp");
        player_.press("ComponentLevUp.closeBtn");
    }
}

/// By way of the field, so that the window opens afresh.
void Campaign::openTab(std::string_view button) {
    for (const auto tab : {kFieldTab, button}) player_.press(concat("mainBtn(1).", tab));
}

void Campaign::ask(std::string_view control) {
    player_.press(control);
    player_.frame();
}

// Looked up at each call instead of being kept, so decisions rest on the client's present records.
const Player& Campaign::records() const {
    return *rig_.app().player;
}

Int Campaign::held(Int goodsId) const {
    return valueIn(records().goodsTbMsg, goodsId);
}

}  // namespace lair::test
