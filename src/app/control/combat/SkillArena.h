#pragma once

#include <initializer_list>
#include <optional>

#include "app/control/combat/CombatMath.h"

namespace lair {

/// What skills can do to the units of a battle. Each battle's role skill module derives from it and supplies the few
/// things that differ: how units are found, hit, healed and shown. An id without a unit is ignored.
class SkillArena {
public:
    explicit SkillArena(Random& random) : random_(random) {}
    SkillArena(const SkillArena&) = delete;
    SkillArena& operator=(const SkillArena&) = delete;

    /// Null for an id without a unit.
    virtual batUnitInfo* unit(Int id) const = 0;
    /// After `kRecastDelay`, forces the caster's skill once more, in place of one that still waits on this target.
    virtual void recastLater(Int skill, Int caster, Int target) = 0;
    static constexpr double kRecastDelay = 0.2;

    // Effects.

    /// The target may resist a harmful one. Without a duration it stays until the unit is built anew.
    void toBojBuf(Int target, Int effect, double value, std::optional<double> duration, Int caster);
    void roleBufTime(batUnitInfo& unit, double step = 1);
    void reloadRoleBufTime(Int id);
    /// What is left of the first of these effects that is running.
    std::optional<double> getBufByID(Int id, std::initializer_list<Int> effects) const;

    // Damage and healing.

    bool mathRandomOpen(double percent) const { return combat::mathRandomOpen(random_, percent); }
    /// A share of the caster's magic attack, with its fraction.
    BigNum mathMFHurt(double ratio, Int caster) const;
    void skillHurtRole(Int caster, Int target, const BigNum& amount);
    /// A heal takes elemental damage and crits as a hit does.
    void skillZiliaoRole(Int caster, Int target, BigNum amount);
    /// The hit points may lie above the target's maximum.
    virtual void fuhuoRole(Int target, const BigNum& hitPoints) = 0;

protected:
    ~SkillArena() = default;

private:
    /// Resolves a magic hit whose attack value is `amount`.
    virtual void strike(Int caster, Int target, const BigNum& amount) = 0;
    virtual void heal(Int target, const BigNum& amount) = 0;
    virtual bool rollCrit(const batUnitInfo& caster, const batUnitInfo& target) = 0;

    virtual void showCrit(Int caster) = 0;
    virtual void showResisted(Int target) = 0;
    virtual void showEffects(Int id) = 0;

    Random& random_;
};

}  // namespace lair
