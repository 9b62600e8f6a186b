/*
 * Works out the ids, levels, values, texts and prices of a role's skills, and the knowledge that
 * gathers over time. The figures come from the player's records and configuration rows, and
 * several are then adjusted by talent sums or VIP benefits. Discounts are percentages, applied as
 * `1 - sum / 100`. The rate that `knowledgeIncome` gives is what `knowledgeGathered` turns into an
 * amount.
 */
#include "player/formulas/RoleSkills.h"

#include "cfg/roleSkill_D.h"
#include "cfg/role_D.h"
#include "player/formulas/Spirit.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/number/Whole.h"
#include "public/text/Text.h"

namespace lair::formulas {

namespace {

/// From here on a skill belongs to the race that its last digit names.
constexpr Int kFirstRaceSkill = 95001001;

// The value climbs in stairs, one `addValue` for each full `addLev` levels. With a value of 10,
// `addValue` 2 and `addLev` 5, levels 5 to 9 all give 12.
double skillValue(const cfg::roleSkill_D& skill, Int number, Int level) {
    const Int levelsPerStep = skill.addLev(number);
    // Without a positive step size each level is a step of its own, which also avoids a division
    // by zero.
    const Int steps = levelsPerStep > 0 ? level / levelsPerStep : level;
    const double value = skill.value(number) + steps * skill.addValue(number);
    // A cap of 0 or less means that there is none.
    const double cap = skill.max1(number);
    return cap > 0 ? std::min(value, cap) : value;
}

}  // namespace

Int roleSkillId(const Subject& who, Int index) {
    return who.tables.rowOrBlank<cfg::role_D>(who.player.roleId()).skill(index);
}

// Only whole levels count from the talents: a sum of 2.7 adds 2.
Int roleSkillLevel(const Subject& who, Int index) {
    return valueIn(who.player.skillLevels, index) + floorToInt(talentSum(who, Talent::skillLevels));
}

Int maxRoleSkillLevel(const Player& player) {
    return tbGameConst::baseSkillMaxLev + player.rebirths() * tbGameConst::skillMaxLev;
}

SkillValues roleSkillValues(const cfg::Tables& tables, Int skillId, Int level) {
    const auto& skill = tables.rowOrBlank<cfg::roleSkill_D>(skillId);
    return {{skillValue(skill, 1, level), skillValue(skill, 2, level), skillValue(skill, 3, level)}};
}

std::string roleSkillDescription(const Subject& who, Int skillId, Int level) {
    const std::string& text = who.tables.rowOrBlank<cfg::roleSkill_D>(skillId).dec;
    const SkillValues values = roleSkillValues(who.tables, skillId, level);
    // Ordinary skills show their three values; race skills show the first one and the strength of
    // the race. Skill 95001003 gives 3 as its last digit, so it reads race 3 from the subject's
    // own slots.
    if (skillId < kFirstRaceSkill) return g_inalienContentByTbNumber(text, "xyz", {values[1], values[2], values[3]});
    return g_inalienContentByTbNumber(text, "xn", {values[1], raceValue(who, skillId % 10)});
}

double manaCost(const cfg::Tables& tables, Int skillId, Int level, Int roleLevel) {
    const auto& skill = tables.rowOrBlank<cfg::roleSkill_D>(skillId);
    // Each ten role levels begun count in full, so role level 21 pays `costMp` three times.
    // Dividing by 10.0 keeps the fraction that is rounded up.
    return skill.costMp * std::ceil(roleLevel / 10.0) + skill.costMpAdd * (level - 1);
}

Int knowledgeCost(const Subject& who, Int skillId, Int level, Int index) {
    // Levels 0 and 1 cost the same. At index 2 and level 3 there are 2 steps, so the full price is
    // 100 + 400 = 500 before discount and factor.
    const double steps = std::max<Int>(level, 1) - 1;
    const double full = 50 * index + 50 * steps * steps * index;
    const double factor = who.tables.rowOrBlank<cfg::roleSkill_D>(skillId).xsReration;
    return ceilToInt(full * (1 - talentSum(who, Talent::skillDiscount) / 100) * factor);
}

BigNum comprehensionCoins(const Subject& who) {
    // The full price is the square plus a hundred times the square: comprehension 10 gives 100 +
    // 10000 = 10100.
    const BigNum square = byBigInt(who.player.comprehension(), who.player.comprehension());
    const BigNum full = addBigInt(square, byBigInt(square, 100));
    return byBigInt(full, 1 - talentSum(who, Talent::comprehensionDiscount) / 100, true);
}

KnowledgeIncome knowledgeIncome(const Subject& who) {
    // The talent's share is added before the VIP percentage, which therefore raises both parts.
    const double plain = 3 * who.player.comprehension() + talentSum(who, Talent::knowledgePerTick);
    return {.perTick = floorToInt(plain * (1 + vipBenefit(who, VipBenefit::knowledgePercent) / 100)),
            .tickSeconds = std::max(tbGameConst::ganwuSpeed - talentSum(who, Talent::knowledgeHaste), 1.0)};
}

Int maxKnowledgeSeconds(const Subject& who) {
    // The talent counts in minutes, the limit in seconds.
    return tbGameConst::MaxXSTimeOff + floorToInt(talentSum(who, Talent::knowledgeMinutes) * 60);
}

Int knowledgeGathered(double seconds, const KnowledgeIncome& income) {
    // Only finished ticks pay: 25 seconds at 10 seconds a tick and 7 per tick give 14.
    return floorToInt(std::floor(seconds / income.tickSeconds) * income.perTick);
}

}  // namespace lair::formulas
