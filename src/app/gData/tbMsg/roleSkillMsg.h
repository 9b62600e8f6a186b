#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/RoleSkills.h"

namespace lair {

/// The levels of the role's skills by index, what raising them costs, and the knowledge that pays for it.
class roleSkillMsg : public Store {
public:
    using Store::Store;

    void setroleSkillTbMsg(Int index, Int level) { player().skillLevels[index] = level; }
    /// A list that did not come changes nothing.
    void setroleSkillTbMsgAll(const WireMap<proto::skillSlotInfo>& levels);

    /// The row of `roleSkill_D` that the current role has at an index.
    Int skillId(Int index) const { return formulas::roleSkillId(self(), index); }
    /// With what talents add, which may pass `getTFMaxlev`.
    Int getroleSkillTbMsgLev(Int index) const { return formulas::roleSkillLevel(self(), index); }
    Int getTFMaxlev() const { return formulas::maxRoleSkillLevel(player()); }

    formulas::SkillValues getSkillValue(Int id, Int level) const {
        return formulas::roleSkillValues(tables(), id, level);
    }
    /// The description with those values in it.
    std::string getSkillText(Int id, Int level) const { return formulas::roleSkillDescription(self(), id, level); }
    double getCostMp(Int id, Int level, std::optional<Int> roleLevel = {}) const {
        return formulas::manaCost(tables(), id, level, roleLevel.value_or(player().level()));
    }
    Int getCostXueshi(Int id, Int level, Int index) const { return formulas::knowledgeCost(self(), id, level, index); }
    /// The coins for the next comprehension level.
    formulas::Figure getGWLevUpNeedCoin() const;

    /// For how long knowledge has gathered since it was last collected.
    struct GatheringTime {
        std::string text;
        Int seconds = 0;
    };
    GatheringTime getXSTimeOff() const;
    formulas::KnowledgeIncome getXSDps() const { return formulas::knowledgeIncome(self()); }
    Int getMaxXSTimeOff() const { return formulas::maxKnowledgeSeconds(self()); }
    static Int getTimeOffXSValue(double seconds, const formulas::KnowledgeIncome& income) {
        return formulas::knowledgeGathered(seconds, income);
    }
};

}  // namespace lair
