#pragma once

// What each role skill and each kind of pet skill does, in either battle. Whether it may be cast, with which values
// and at whom is the battle's own business.

#include <optional>
#include <ranges>

#include "app/control/combat/SkillArena.h"
#include "player/formulas/Subject.h"

namespace lair {

/// The rows of `roleSkill_D` that the battles try.
namespace RoleSkillId {
inline constexpr Int disarm = 95000101;
inline constexpr Int silence = 95000102;
inline constexpr Int freeze = 95000103;
inline constexpr Int sunder = 95000104;
inline constexpr Int rally = 95000105;
inline constexpr Int strike1 = 95000106;
inline constexpr Int strike2 = 95000107;
inline constexpr Int strike3 = 95000108;
inline constexpr Int invincible = 95000109;
inline constexpr Int control = 95000110;
inline constexpr Int flurry = 95000111;
inline constexpr Int revive = 95000117;
inline constexpr Int firstPassive = 95000122;
inline constexpr Int lastPassive = 95000126;
}  // namespace RoleSkillId

/// The kinds of pet skill that the battles try.
namespace PetSkillKind {
inline constexpr Int strike1 = 8;
inline constexpr Int heal = 9;
inline constexpr Int rally = 10;
inline constexpr Int sunder = 11;
inline constexpr Int prolong = 12;
inline constexpr Int strike2 = 13;
inline constexpr Int poison = 14;
inline constexpr Int stun = 15;
inline constexpr Int strike3 = 16;
inline constexpr Int revive = 18;
inline constexpr Int firstPassive = 21;
inline constexpr Int lastPassive = 25;

constexpr Int of(Int skillId) {
    return skillId / 100 % 1000;
}
}  // namespace PetSkillKind

/// The values of a skill row's `attckObjType`.
namespace SkillAim {
inline constexpr Int opponents = 1;
inline constexpr Int caster = 2;
inline constexpr Int friends = 3;  ///< for a role skill: nobody
inline constexpr Int given = 4;    ///< the unit that the trigger names
}  // namespace SkillAim

/// A skill's three values, as its description calls them. Of a skill that rolls a chance, x is that chance.
struct CastValues {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> z{};
};

/// One skill on its way to one target.
struct Cast {
    SkillArena& arena;
    Int caster = 0;
    Int target = 0;
    CastValues values;

    /// y percent of the caster's magic attack, plus z.
    BigNum amount() const;
    void hurt() const { arena.skillHurtRole(caster, target, amount()); }
    void put(Int effect, double value, double duration) const {
        arena.toBojBuf(target, effect, value, duration, caster);
    }
};

namespace combat {

/// The role skill ids and the pet skill kinds that a trigger tries, in their order.
std::ranges::iota_view<Int, Int> roleSkillsOn(openSkillMsg trigger);
std::ranges::iota_view<Int, Int> petKindsOn(openSkillMsg trigger);

/// The level at which a side's role casts a skill; nothing when it has not got it.
std::optional<Int> roleCastLevel(const formulas::Subject& side, Int skillId);
/// The pet's first skill of a kind.
std::optional<Int> petSkillOfKind(const batUnitInfo& pet, Int kind);
CastValues petCastValues(const formulas::Subject& side, Int skillId);

/// Of the friends drawn for a heal, the one who has lost the most hit points.
Targets mostWounded(const SkillArena& arena, const Targets& friends);
/// Whether a row of `animaEffct_D` plays on each target rather than once, after them all.
bool playsOnEachTarget(const cfg::Tables& tables, Int clip);

void runRoleSkill(Int skillId, const Cast& cast);
/// Whether it takes the place of the pet's normal attack.
bool runPetSkill(Int kind, const Cast& cast);
/// Hurts, and now and then follows up while the target keeps more than half of its hit points.
void runFlurry(Int skill, const Cast& cast);

}  // namespace combat

}  // namespace lair
