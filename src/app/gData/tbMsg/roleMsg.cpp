/*
 * Keeps the role's attributes, base info, skill list and worn slots, and passes what follows from
 * them to the server, the device store and the record hooks. A recomputation writes the attributes
 * that the reports then read. Change announcements compare the current values with the snapshot
 * last taken by `cleanChangeAttTbMsg`.
 */
#include "app/gData/tbMsg/roleMsg.h"

#include "app/gData/tbMsg/RecordHooks.h"
#include "app/msg/svSendMsgControl.h"
#include "platform/storage/KeyValueStore.h"
#include "player/formulas/Pets.h"
#include "player/formulas/Recomputation.h"
#include "proto/intTable.h"
#include "proto/intTable2.h"
#include "public/number/NumberText.h"
#include "public/number/Whole.h"

namespace lair {

namespace {

constexpr std::string_view kMaterialBonusKey = "XY";

}  // namespace

void roleMsg::reloadRoleBaseAttMsg() {
    // Has to come first, since each `report` below reads attributes that this call derives.
    formulas::recompute(player(), tables());
    app.store.setInteger(kMaterialBonusKey, floorToInt(report(RoleAttMsg::addExp, otherDBMsgID::addCLXY)));
    app.store.setInteger(kCoinBonusKey, floorToInt(report(RoleAttMsg::addCoin, otherDBMsgID::addCoinXY)));
    report(RoleAttMsg::tongshuai, otherDBMsgID::tongshuai);
}

double roleMsg::report(Int attribute, Int valueId) const {
    // Negative values are raised to 0. The caller gets back the number that was reported,
    // unfloored, so a bonus of 12.7 is returned as 12.7 and stored on the device as 12.
    const double value = std::max(getRoleAttValue(attribute).number(), 0.0);
    app.g_svSendMsgControl->request_msgString(ValueRequest::reportValue, {}, valueId, numberText(value));
    return value;
}

void roleMsg::sendBaseAttMsg(bool rebuildPets) const {
    const std::string critRate = getRoleAttValue(RoleAttMsg::baoji).value.text();
    std::vector<std::string> figures{critRate, getRoleAttValue(RoleAttMsg::mfDps, true).value.text(),
                                     getRoleAttValue(RoleAttMsg::wlDps, true).value.text(),
                                     getRoleAttValue(RoleAttMsg::baojiHurt).value.text()};
    for (Int slot = 1; slot <= kBattleSlots; ++slot) {
        const petInfo* pet = findIn(player().pets, player().battleSlot(slot));
        if (!pet) continue;
        if (rebuildPets) app.recordHooks->reloadPetMsg(slot, true);
        // After the four role figures, each deployed pet adds a pair of slot and attack. The slot
        // number is needed because slots without a pet are skipped: pets in 1 and 3 give 1,
        // attack, 3, attack.
        figures.push_back(numberText(slot));
        figures.push_back(numberText(formulas::petStat(self(), *pet, PetStat::attack).value));
    }
    app.g_svSendMsgControl->request_msgString(ValueRequest::reportValue, {}, ValueRequest::kBattleFigures, critRate,
                                              std::move(figures));
}

void roleMsg::ChangeAttTbMsg() const {
    // Different keys may lead to the same attribute through `getAttKey`; the set makes sure it is
    // announced once. A key that the snapshot lacks counts as changed.
    std::set<Int> changed;
    for (const auto& [key, value] : player().roleTbMsg) {
        const BigNum* before = findIn(snapshot_, key);
        if (!before || *before != value) changed.insert(getAttKey(key));
    }
    for (const Int attribute : changed) app.recordHooks->attItemByChangeNumber(attribute);
}

void roleMsg::setRoleBaseInfoTbMsg(const WireMap<proto::intTable>& info) {
    replaceIfSent(player().roleBaseInfoTbMsg, info);
}

void roleMsg::setTbSkillIDAll(const WireMap<proto::intTable2>& skills) {
    // A missing list keeps the old entries, while an empty one that did arrive clears them. Values
    // absent from an entry become 0.
    if (!skills) return;
    tbSkillID_.clear();
    for (const auto& [id, skill] : *skills) tbSkillID_[id] = {skill.value1.value_or(0), skill.value2.value_or(0)};
}

void roleMsg::setTbZbIDAll(const std::optional<std::vector<Int>>& worn) {
    if (worn) player().tbZbID = Slots(*worn);
}

void roleMsg::setTbZbIDOne(Int slot, Int equipmentId) {
    // Slots above `kWornSlots` are ignored, matching `getTbZbID`, which answers 0 for them.
    if (slot <= kWornSlots) player().tbZbID.set(slot, equipmentId);
}

}  // namespace lair
