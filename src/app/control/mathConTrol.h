#pragma once

#include "app/control/Rules.h"
#include "player/formulas/Dungeon.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Pets.h"
#include "player/formulas/Role.h"

namespace lair {

/// The formulas as they apply to the player at the device, and what has to be computed and drawn again after a change.
/// A figure of an unknown pet or piece of equipment is 0.
class mathConTrol {
public:
    explicit mathConTrol(const Rules& context) : app(context) {}

    // The role.

    double mathMainAtt(Int attribute) const { return formulas::mainAttribute(self(), attribute); }
    double mathMainAttAdd(Int attribute) const { return formulas::mainAttributePerLevel(self(), attribute); }
    formulas::Figure mathLevUpNeedCoin(Int levels) const;
    Int mathJHNeedClNum() const { return formulas::evolutionMaterials(*app.player); }
    Int mathZhuansNeedClNum() const { return formulas::rebirthMaterials(*app.player); }

    // Equipment and runes. `formulas::mainLine` and `secondaryLine` give a whole line of a piece at once.

    double mathEquMaintAttRation(Int grade, Int cfgId, Int line, Int quality) const {
        return formulas::mainLineRatio(tables(), grade, cfgId, line, quality);
    }
    double mathEquMaintAtt(Int level, Int attribute, double ratio) const {
        return formulas::mainLineValue(tables(), level, attribute, ratio);
    }
    double mathEquCecAttRaton(Int grade, Int cfgId) const {
        return formulas::secondaryLineRatio(tables(), grade, cfgId);
    }
    double mathEquCecAtt(Int level, Int attribute, double ratio) const {
        return formulas::secondaryLineValue(self(), level, attribute, ratio);
    }
    double mathEquPoint(Int equipmentId) const;
    Int mathEquQHcailiaoNum(Int equipmentId) const;
    Int mathEquLevUpcailiaoNum(Int equipmentId) const;
    formulas::RuneValue mathFWValue(Int runeId) const { return formulas::runeValue(self(), runeId); }
    std::string mathFWValueDec(Int runeId) const { return formulas::runeDescription(self(), runeId); }

    // Pets.

    Int mathMaxPetNum() const { return formulas::petCapacity(self()); }
    Int mathPetMaxExp(Int starLevel) const { return formulas::starExperience(tables(), starLevel); }
    formulas::PetFigure mathPetBaseAtt(Int level, PetStat stat, double aptitude, Int petId) const;
    formulas::Figure mathPetAttCe(const petInfo& pet, petAttCeMsg rating, std::optional<Int> level = {}) const {
        return formulas::petRating(self(), pet, rating, level);
    }
    static Int mathPetSkillNeedLev(Int skillLevel) { return formulas::petLevelForSkill(skillLevel); }
    formulas::PetSkillValues mathPetSkillValue(Int skillLevel, Int skillId) const {
        return formulas::petSkillValues(tables(), skillId, skillLevel);
    }
    Int mathPetSkillNeedSLD(Int skillLevel) const { return formulas::petSkillProficiencyNeeded(tables(), skillLevel); }

    // Coins. The treasury's level is by default the current one.

    BigNum mathShopCoin(double ratio) const { return formulas::shopCoins(self(), ratio); }
    BigNum mathBatMaxRes(std::optional<Int> level = {}) const {
        return formulas::treasuryCapacity(level.value_or(app.player->treasuryLevel()));
    }
    BigNum mathBatMaxNeedCoin(std::optional<Int> level = {}) const {
        return formulas::treasuryUpgradeCoins(level.value_or(app.player->treasuryLevel()));
    }
    /// What the treasury holds at most.
    BigNum bkMaxValue() const { return mathBatMaxRes(); }

    // After a change.

    void reloadRoleAtt() const;
    /// Only when the piece is worn.
    void reloadRoleByZb(Int equipmentId) const;
    /// Only when the pet is deployed.
    void reloadPetOne(Int petId) const;
    /// After a talent or a skill that feeds this attribute has grown.
    void changAttReloadMsg(Int attribute) const;
    /// After all talents have changed.
    void changAttReloadMsgAll() const;

private:
    formulas::Subject self() const;
    const cfg::Tables& tables() const;

    const Rules& app;
};

}  // namespace lair
