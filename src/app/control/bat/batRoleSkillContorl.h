#pragma once

#include "app/control/Rules.h"
#include "app/control/bat/OwnedTimer.h"
#include "app/control/combat/Skills.h"

namespace lair {

namespace cfg {
struct roleSkill_D;
}

/// The role's skills in the dungeon battle, and the arena in which all of that battle's skills act.
class batRoleSkillContorl final : public SkillArena {
public:
    explicit batRoleSkillContorl(const Rules& context) : SkillArena(context.rulesRandom), app(context) {}

    /// Tries every skill of a trigger. True when `skillFactory` was for one of them.
    bool showSkillFactory(openSkillMsg trigger, Int caster, std::optional<Int> target = {});
    /// True when the skill was cast, or blocked by an effect. Neither chance, cooldown nor mana stop a forced cast.
    bool skillFactory(Int skillId, Int caster, std::optional<Int> target = {}, bool forced = false);

    /// The level at which the role casts a skill; nothing when it has not got it.
    std::optional<Int> isHSkill(Int skillId) const;
    CastValues mathSkillValue(Int skillId, Int level) const;

    batUnitInfo* unit(Int id) const override;
    void recastLater(Int skill, Int caster, Int target) override;
    void fuhuoRole(Int target, const BigNum& hitPoints) override;

private:
    bool payFor(Int skillId, Int level, bool forced);
    Targets mathSkillToObj(const cfg::roleSkill_D& skill, std::optional<Int> given) const;

    void strike(Int caster, Int target, const BigNum& amount) override;
    void heal(Int target, const BigNum& amount) override;
    bool rollCrit(const batUnitInfo& caster, const batUnitInfo& target) override;
    void showCrit(Int caster) override;
    void showResisted(Int target) override;
    void showEffects(Int id) override;

    const Rules& app;
    /// By the target whose hit earned it.
    Keyed<OwnedTimer> recasts_;
};

}  // namespace lair
