/*
 * Decides whether the role may level up, learn skills, place talents or reroll them, and prices
 * rerolls and recasts. A check returns the first objection that applies, so the order of its tests
 * decides which message the player reads. Nothing here changes the player: the caller takes the
 * step once no objection is left.
 */
#include "player/formulas/Growth.h"

#include "player/formulas/RoleSkills.h"
#include "public/define/ServerKeys.h"
#include "public/text/Concat.h"

namespace lair::formulas {

namespace {

constexpr Int kSkillLevelForNext = 20;
constexpr Int kRaceSkillIndex = 6;
constexpr Int kRaceSkillRebirths = 6;
constexpr Int kPointsForNextTier = 6;
constexpr Int kRerollsPerRebirth = 10;

}  // namespace

// The limit depends on the best floor: up to floor 100 level 200 still passes and 201 does not,
// floor 200 lets 499 pass, and from floor 201 the stricter factor of 2 takes over, so that 401
// passes and 402 does not.
Objection levelUpObjection(const Player& player, Int level) {
    const Int floor = player.bestFloor(1);
    if (level > 200 && floor <= 100) return "副本进度过低，请推图至100";
    if (floor >= 100 && level >= 2.5 * floor) return "无法超过副本进度的2.5倍,请先推图";
    if (floor > 200 && level >= 2 * floor) return "无法超过副本进度的2倍,请先推图";
    return std::nullopt;
}

Objection levelObjection(const Player& player, Int levelNeeded) {
    if (player.level() < levelNeeded) return concat("需要等级达到", levelNeeded);
    return std::nullopt;
}

Int cappedRoleSkillLevel(const Subject& who, Int index) {
    return std::min(roleSkillLevel(who, index), maxRoleSkillLevel(who.player));
}

// The first skill has none before it and is always open. For the others the skill before must have
// level 20 and must not lag behind: at 30 each the step is allowed, at 30 against 31 it is not.
Objection roleSkillObjection(const Subject& who, Int index) {
    if (index <= 1) return std::nullopt;
    const Int previous = roleSkillLevel(who, index - 1);
    if (previous < kSkillLevelForNext) return concat("需要第", index - 1, "层技能达到", kSkillLevelForNext, "级");
    // Only the skill being raised is capped here, so levels above the cap do not count against the
    // one before.
    if (previous < cappedRoleSkillLevel(who, index)) return "无法超过上一层的技能等级,\n请先升级上一层技能";
    if (index == kRaceSkillIndex && who.player.rebirths() < kRaceSkillRebirths) return "6转后开启";
    return std::nullopt;
}

Int talentPointsInTier(const Player& player, Int tier) {
    Int points = 0;
    for (const auto& [position, talent] : player.talents) {
        if (talent.tier() == tier) points += talent.lev;
    }
    return points;
}

Objection talentObjection(const Player& player, Int tier) {
    // Only the tier directly below is looked at, and tier 1 has none to wait for.
    if (tier <= 1 || talentPointsInTier(player, tier - 1) >= kPointsForNextTier) return std::nullopt;
    return concat("需要", tier - 1, "层至少6点天赋");
}

Int talentRerollsLeft(const Player& player) {
    // The allowance grows with rebirths and is not refilled: after two rebirths it is 30 in all,
    // less the rerolls ever counted.
    return (player.rebirths() + 1) * kRerollsPerRebirth - player.value(otherDBMsgID::tianfReloadNum);
}

Objection talentRerollObjection(const Player& player) {
    // At the last rebirth no further allowance can be earned, so the limit is lifted.
    if (talentRerollsLeft(player) > 0 || player.rebirths() >= g_MAXZhuanShenglev) return std::nullopt;
    return "改命次数已用完，每次转生获得10次";
}

Int talentRerollDiamonds(const Player& player) {
    // Free before the first rebirth, then 500 more for each, up to 3000 from the sixth on.
    return std::min<Int>(player.rebirths() * 500, 3000);
}

Int recastHerbs(const Player& player) {
    return tbGameConst::chongzhu + player.rebirths() * 200;
}

}  // namespace lair::formulas
