/*
 * Applies the shared formulas to the player's own records and, after a change, gets the affected
 * figures and screens renewed. Lookups by id go through the player's records on every call, so no
 * result is kept here that could go stale. Where the role's base attributes are recomputed, that
 * comes first, because what is drawn afterwards reads the new figures.
 */
#include "app/control/mathConTrol.h"

#include "app/common/cfgMsg.h"
#include "app/control/roleAttConTrol.h"
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "cfg/att_D.h"

namespace lair {

formulas::Subject mathConTrol::self() const {
    return ownSide(app);
}

const cfg::Tables& mathConTrol::tables() const {
    return *app.g_cfgMsg;
}

formulas::Figure mathConTrol::mathLevUpNeedCoin(Int levels) const {
    const BigNum coins = formulas::levelUpCoins(self(), levels);
    // The exact amount serves calculations and the short text serves display; both come from one
    // computation, so they cannot disagree.
    return {coins, getBigIntByStr2(coins).shortText};
}

double mathConTrol::mathEquPoint(Int equipmentId) const {
    const equInfo* piece = findIn(app.player->equipment, equipmentId);
    return piece ? formulas::equipmentScore(tables(), *piece) : 0;
}

Int mathConTrol::mathEquQHcailiaoNum(Int equipmentId) const {
    const equInfo* piece = findIn(app.player->equipment, equipmentId);
    return piece ? formulas::enhanceMaterials(*app.player, *piece) : 0;
}

Int mathConTrol::mathEquLevUpcailiaoNum(Int equipmentId) const {
    const equInfo* piece = findIn(app.player->equipment, equipmentId);
    return piece ? formulas::equipmentLevelMaterials(*piece) : 0;
}

formulas::PetFigure mathConTrol::mathPetBaseAtt(Int level, PetStat stat, double aptitude, Int petId) const {
    const petInfo* pet = findIn(app.player->pets, petId);
    return pet ? formulas::petStat(self(), *pet, stat, level, aptitude) : formulas::PetFigure{};
}

void mathConTrol::reloadRoleAtt() const {
    app.g_roleMsg->reloadRoleBaseAttMsg();
    app.recordHooks->reloadMyRoleMsg();
    app.recordHooks->redrawRoleSheet();
}

void mathConTrol::reloadRoleByZb(Int equipmentId) const {
    const equInfo* piece = findIn(app.player->equipment, equipmentId);
    // An id that is not among the player's pieces gives null and ends here without any reload.
    if (piece && piece->worn()) reloadRoleAtt();
}

void mathConTrol::reloadPetOne(Int petId) const {
    const petInfo* pet = findIn(app.player->pets, petId);
    if (pet && pet->deployed()) app.recordHooks->reloadPetMsg(pet->batIndex, false);
}

// The row's isCwu chooses who is refreshed: below 1 only the role, exactly 1 only the pets, above
// 1 both. An attribute without a row does nothing, not even the recomputation.
void mathConTrol::changAttReloadMsg(Int attribute) const {
    const auto* row = tables().getCfgMsg<cfg::att_D>(attribute);
    if (!row) return;
    // Has to precede attItemByChangeNumber below, whose listeners fetch their figures from
    // g_roleMsg and would otherwise write the old ones.
    app.g_roleMsg->reloadRoleBaseAttMsg();
    if (row->isCwu >= 1) {
        app.recordHooks->redrawPetDetail();
        app.recordHooks->reloadPet();
    }
    if (row->isCwu == 1) return;
    app.g_roleAttConTrol->attItemByChangeNumber(row->attID);
    app.recordHooks->reloadMyRoleMsg();
}

void mathConTrol::changAttReloadMsgAll() const {
    app.g_roleMsg->reloadRoleBaseAttMsg();
    app.recordHooks->redrawPetDetail();
    app.recordHooks->redrawRoleSheet();
    app.recordHooks->reloadPet();
    app.recordHooks->reloadMyRoleMsg();
}

}  // namespace lair
