#pragma once

#include <string>

#include "player/formulas/Subject.h"

// The role's skills, and the knowledge that buys their levels. An index is a skill's place in the role's row, from 1.
namespace lair::formulas {

/// The row of `roleSkill_D` at an index; 0 when there is none.
Int roleSkillId(const Subject& who, Int index);
/// With the levels that talents add, and not capped.
Int roleSkillLevel(const Subject& who, Int index);
Int maxRoleSkillLevel(const Player& player);

/// The values of a skill, numbered from 1.
using SkillValues = Numbered<double, 3>;
SkillValues roleSkillValues(const cfg::Tables& tables, Int skillId, Int level);
std::string roleSkillDescription(const Subject& who, Int skillId, Int level);

double manaCost(const cfg::Tables& tables, Int skillId, Int level, Int roleLevel);
/// For the step from `level` to the next.
Int knowledgeCost(const Subject& who, Int skillId, Int level, Int index);
BigNum comprehensionCoins(const Subject& who);

struct KnowledgeIncome {
    Int perTick = 0;
    double tickSeconds = 1;
};
KnowledgeIncome knowledgeIncome(const Subject& who);
/// For how long knowledge gathers uncollected.
Int maxKnowledgeSeconds(const Subject& who);
Int knowledgeGathered(double seconds, const KnowledgeIncome& income);

}  // namespace lair::formulas
