#pragma once

#include "app/control/Rules.h"
#include "app/control/batPk/RaceSkills.h"
#include "app/control/combat/Skills.h"

namespace lair {

namespace cfg {
struct roleSkill_D;
}
class DuelView;

/// The skills of the two roles in an island duel, and the arena in which all of the duel's skills act.
class batRoleSkillContorlPK final : public SkillArena {
public:
    explicit batRoleSkillContorlPK(const Rules& context)
        : SkillArena(context.rulesRandom), races(context), app(context) {}

    /// Tries every skill of a trigger. True when `skillFactory` was for one of them.
    bool showSkillFactory(openSkillMsg trigger, Int caster, std::optional<Int> target = {});
    /// True when the skill was cast, or blocked by an effect. Neither chance, cooldown nor mana stop a forced cast.
    bool skillFactory(Int skillId, Int caster, std::optional<Int> target = {}, bool forced = false);

    /// Takes a skill of a role or a pet to its targets one by one, with its clip and the races' contact.
    void deliver(Int skillId, Int clip, Int caster, const Targets& targets, const std::function<void(Int)>& effect);

    batUnitInfo* unit(Int id) const override;
    void recastLater(Int skill, Int caster, Int target) override;
    void fuhuoRole(Int target, const BigNum& hitPoints) override;

    RaceSkills races;

private:
    CastValues mathSkillValue(const cfg::roleSkill_D& skill, Int level, const batUnitInfo& role) const;
    bool payFor(batUnitInfo& role, Int skillId, Int level, bool forced);
    Targets mathSkillToObj(const cfg::roleSkill_D& skill, Int caster, std::optional<Int> given) const;
    DuelView& view() const;

    void strike(Int caster, Int target, const BigNum& amount) override;
    void heal(Int target, const BigNum& amount) override;
    bool rollCrit(const batUnitInfo& caster, const batUnitInfo& target) override;
    void showCrit(Int caster) override;
    void showResisted(Int target) override;
    void showEffects(Int id) override;

    const Rules& app;
};

}  // namespace lair
