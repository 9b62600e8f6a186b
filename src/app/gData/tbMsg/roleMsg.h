#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Role.h"
#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"

namespace lair {

/// The player's role: its attributes, which role it is and what it wears.
class roleMsg : public Store {
public:
    using Store::Store;

    /// One entry of the server's skill list. The rules go by `roleSkillMsg` instead.
    struct ListedSkill {
        Int cfgID = 0;
        Int level = 0;
    };

    // Attributes.

    /// The one way to read an attribute: `.value`, `.number()` or `.display`.
    formulas::Figure getRoleAttValue(Int id, bool floored = false) const {
        return formulas::attribute(self(), id, floored);
    }
    Int level() const { return player().level(); }
    Int evolution() const { return player().evolution(); }
    Int rebirths() const { return player().rebirths(); }

    /// Derives every attribute and the pet aura anew, and reports those that the server needs.
    void reloadRoleBaseAttMsg();
    /// Reports what the role and the deployed pets fight with, after building the pets' battle units anew unless
    /// they have only just been built.
    void sendBaseAttMsg(bool rebuildPets = true) const;

    void setRoleTbMsgOne(Int key, BigNum value) { player().roleTbMsg[key] = std::move(value); }
    const Attributes& getRoleTbMsg() const { return player().roleTbMsg; }
    BigNum getRoleTbMsg(Int key) const { return valueIn(player().roleTbMsg, key); }
    std::optional<BigNum> getAttValue(Int key) const { return copyIn(player().roleTbMsg, key); }
    void addRoleTbMsgOne(Int key, const BigNum& value) { setRoleTbMsgOne(key, addBigInt(getRoleTbMsg(key), value)); }
    void addRoleAttValue(Int id, const BigNum& value) {
        formulas::addContribution(player().roleTbMsg, tables(), id, value);
    }
    void cleanRoleAttValue(Int id) { formulas::removeContributions(player().roleTbMsg, tables(), id); }

    /// Remembers the values, so that `ChangeAttTbMsg` can announce those that have changed since.
    void cleanChangeAttTbMsg() { snapshot_ = player().roleTbMsg; }
    void ChangeAttTbMsg() const;

    // Which role it is. A list that did not come changes nothing.

    Int roleId() const { return player().roleId(); }
    bool isVariant() const { return player().isVariant(); }
    void setRoleBaseInfoTbMsg(const WireMap<proto::intTable>& info);
    void setRoleBaseInfoTbMsgOne(Int key, Int value) { player().roleBaseInfoTbMsg[key] = value; }
    const Keyed<Int>& getRoleBaseInfoTbMsg() const { return player().roleBaseInfoTbMsg; }
    std::optional<Int> getRoleBaseInfoTbMsg(Int key) const { return copyIn(player().roleBaseInfoTbMsg, key); }

    void setTbSkillIDAll(const WireMap<proto::intTable2>& skills);
    const Keyed<ListedSkill>& tbSkillID() const { return tbSkillID_; }

    // What it wears: equipment ids by slot, 0 for an empty one.

    void setTbZbIDAll(const std::optional<std::vector<Int>>& worn);
    void setTbZbIDOne(Int slot, Int equipmentId);
    const Slots& getTbZbID() const { return player().tbZbID; }
    Int getTbZbID(Int slot) const { return slot <= kWornSlots ? player().tbZbID[slot] : 0; }
    /// Worn pieces by set type, as of the last recomputation.
    const Keyed<Int>& tbTaozMsg() const { return player().tbTaozMsg; }

private:
    double report(Int attribute, Int valueId) const;

    Attributes snapshot_;
    Keyed<ListedSkill> tbSkillID_;
};

/// The key under which the device remembers the role's extra coins for each kill.
inline constexpr std::string_view kCoinBonusKey = "Co";

}  // namespace lair
