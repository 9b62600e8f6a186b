#pragma once

#include <optional>
#include <set>

#include "app/control/Rules.h"
#include "platform/core/Int.h"

namespace lair {

/// What each of the five races can do in an island duel, once the role of its side has been reborn six times. The
/// strength comes from that side's spirit domain.
class RaceSkills {
public:
    explicit RaceSkills(const Rules& context) : app(context) {}

    /// Beasts dodge more often: by so many parts of `combat::kChanceScale`.
    double isZhongZhuSkillYS(Int defender) const;
    /// Humanoids may freeze whoever they touch, friend or foe, hit or miss.
    bool isZhongZhuSkillRX(Int unit, Int other) const;
    /// Gives both parties of an attack or a skill that chance.
    void touch(Int actor, Int target) const;
    /// The value of an insect, which decides how many targets the opponent's attacks have.
    double isZhongZhuSkillChong(Int unit) const;
    /// Dragons may shrug off a crit.
    bool isZhongZhuSkillFlong(Int defender) const;
    /// Ghosts may rise again at full strength, once in a duel.
    bool isZhongZhuSkillGui(Int unit);

    /// For a new duel.
    void forgetRevivals() { GuiSkill_.clear(); }

private:
    enum class Race { beast = 1, humanoid, insect, dragon, ghost };

    bool openZhongZhuSkill(Int unit) const;
    /// Nothing for a unit of another race, or whose skill is still closed.
    std::optional<double> getZhongZhuSkillValue(Int unit, Race race) const;
    bool rolls(Int unit, Race race) const;

    const Rules& app;
    std::set<Int> GuiSkill_;
};

}  // namespace lair
