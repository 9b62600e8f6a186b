/*
 * Turns a skill and a prepared `Cast` into calls on the `SkillArena`. The lookups tell what a
 * trigger tries, and at which level or with which values a skill is cast; the run functions then
 * handle one target per call. Nothing is stored here: effects, hits and delayed recasts are handed
 * to the arena.
 */
#include "app/control/combat/Skills.h"

#include <algorithm>
#include <cmath>

#include "cfg/animaEffct_D.h"
#include "cfg/role_D.h"
#include "player/formulas/Pets.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Talents.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"

namespace lair {

BigNum Cast::amount() const {
    // With a magic attack of 2000, y of 15 and z of 40 this is 2000 × 0.15 + 40 = 340. A missing
    // value counts as 0.
    return addBigInt(arena.mathMFHurt(values.y.value_or(0) / 100, caster), values.z.value_or(0));
}

namespace combat {

namespace {

/// For a duration or a bonus that the skill's row leaves out.
constexpr double kUsualValue = 2;
// In percent: `mathRandomOpen` scales it to 3000 of 10000.
constexpr double kFlurryChance = 30;

/// The passives of roles and of pets come in this order.
constexpr Int kPassiveEffects[] = {EffectId::attackUp, EffectId::defenceUp, EffectId::dodgeUp, EffectId::speedUp,
                                   EffectId::critUp};

std::ranges::iota_view<Int, Int> from(Int first, Int last) {
    // `iota_view` leaves out its end, hence the + 1: from 8 to 16 gives nine kinds.
    return {first, last + 1};
}

/// A passive wakes with the first tenth of hit points lost, and stays.
void runPassive(Int place, const Cast& cast) {
    const batUnitInfo* caster = cast.arena.unit(cast.caster);
    if (!caster || mathHpRolePro(*caster) == 0) return;
    // Without a duration no count-down ends it. Running the passive again replaces the entry under
    // the same key, so the bonus does not stack.
    cast.arena.toBojBuf(cast.caster, kPassiveEffects[place], cast.values.x.value_or(0), std::nullopt, cast.caster);
}

bool reviveFellowPet(const Cast& cast) {
    const batUnitInfo* caster = cast.arena.unit(cast.caster);
    // The caster itself must hold more than three tenths of its hit points. Otherwise the skill
    // does not count as cast and the pet keeps its normal attack.
    if (!caster || !MaxBigInt(caster->hp, byBigInt(caster->maxHp, 0.3))) return false;
    // Here y is a flat number of hit points, not a percentage as in `Cast::amount`.
    cast.arena.fuhuoRole(cast.target, cast.values.y.value_or(0));
    return true;
}

}  // namespace

std::ranges::iota_view<Int, Int> roleSkillsOn(openSkillMsg trigger) {
    switch (trigger) {
        case openSkillMsg::attackFront: return from(RoleSkillId::firstPassive, RoleSkillId::lastPassive);
        case openSkillMsg::death: return from(RoleSkillId::revive, RoleSkillId::revive);
        // Covers every id from disarm to flurry, so a new id between the two would be tried as
        // well.
        case openSkillMsg::openSkill: return from(RoleSkillId::disarm, RoleSkillId::flurry);
        default: return {};
    }
}

std::ranges::iota_view<Int, Int> petKindsOn(openSkillMsg trigger) {
    switch (trigger) {
        case openSkillMsg::attackFront: return from(PetSkillKind::firstPassive, PetSkillKind::lastPassive);
        case openSkillMsg::death: return from(PetSkillKind::revive, PetSkillKind::revive);
        case openSkillMsg::openSkill: return from(PetSkillKind::strike1, PetSkillKind::strike3);
        default: return {};
    }
}

std::optional<Int> roleCastLevel(const formulas::Subject& side, Int skillId) {
    const auto& role = side.tables.rowOrBlank<cfg::role_D>(side.player.roleId());
    for (Int index = 1; index <= tbGameConst::SkillMaxNum; ++index) {
        if (role.skill(index) != skillId) continue;
        const Int level = formulas::roleSkillLevel(side, index);
        // Talents raise a learnt skill but cannot supply one: level 3 with a talent sum of 1.7
        // casts at 4, while level 0 moves on to the next slot.
        if (level > 0) return level + floorToInt(formulas::talentSum(side, Talent::skillLevelsInBattle));
    }
    return std::nullopt;
}

std::optional<Int> petSkillOfKind(const batUnitInfo& pet, Int kind) {
    // The kind sits in the digits of the id: 1200905 / 100 % 1000 is 9, a heal.
    const auto skill = std::ranges::find(pet.pet.skillMsg, kind, PetSkillKind::of);
    return skill == pet.pet.skillMsg.end() ? std::nullopt : std::optional(*skill);
}

CastValues petCastValues(const formulas::Subject& side, Int skillId) {
    // The level is looked up by player and skill, not by pet, so a side's pets cast the same skill
    // with the same values.
    const auto values =
        formulas::petSkillValues(side.tables, skillId, formulas::petSkillFamily(side.player, skillId).level);
    return {values[1], values[2], values[3]};
}

Targets mostWounded(const SkillArena& arena, const Targets& friends) {
    // `max` must not get an empty range. Each id has to belong to a unit, as the projection below
    // does not test for null.
    if (friends.empty()) return {};
    const auto wound = [&](Int id) { return subBigInt(arena.unit(id)->maxHp, arena.unit(id)->hp); };
    return {std::ranges::max(friends, std::not_fn(MaxBigInt), wound)};
}

bool playsOnEachTarget(const cfg::Tables& tables, Int clip) {
    const auto* row = tables.getCfgMsg<cfg::animaEffct_D>(clip);
    // A clip without a row counts as one that does not play on each target.
    return row && row->startType == 0;
}

void runFlurry(Int skill, const Cast& cast) {
    cast.hurt();
    const batUnitInfo* target = cast.arena.unit(cast.target);
    // Looked up after the hit, so its damage can count. The percentage is floored first: 50.9
    // becomes 50 and ends the flurry, 51 allows the roll.
    if (!target || std::floor(porBigInt(target->hp, target->maxHp)) <= 50) return;
    if (cast.arena.mathRandomOpen(kFlurryChance)) cast.arena.recastLater(skill, cast.caster, cast.target);
}

void runRoleSkill(Int skillId, const Cast& cast) {
    // The offset from the first passive is the index into `kPassiveEffects`, so ids and effects
    // must keep the same order. The pets' passives rely on this too.
    if (skillId >= RoleSkillId::firstPassive && skillId <= RoleSkillId::lastPassive) {
        return runPassive(skillId - RoleSkillId::firstPassive, cast);
    }
    const auto& [x, y, z] = cast.values;
    switch (skillId) {
        // In these three rows z is the effect's value and y its duration.
        case RoleSkillId::disarm: return cast.put(EffectId::disarm, z.value_or(0), y.value_or(kUsualValue));
        case RoleSkillId::silence: return cast.put(EffectId::silence, z.value_or(0), y.value_or(kUsualValue));
        case RoleSkillId::control: return cast.put(EffectId::control, z.value_or(kUsualValue), y.value_or(kUsualValue));
        // The effect is put on before the hit here, whereas the pets' sunder and stun hit first.
        case RoleSkillId::freeze: cast.put(EffectId::freeze, 0, 3); return cast.hurt();
        case RoleSkillId::sunder: cast.put(EffectId::defenceDown, 30, 3); return cast.hurt();
        case RoleSkillId::strike1:
        case RoleSkillId::strike2:
        case RoleSkillId::strike3: return cast.hurt();
        case RoleSkillId::flurry: return runFlurry(skillId, cast);
        case RoleSkillId::revive: return cast.arena.fuhuoRole(cast.target, x.value_or(0));
        case RoleSkillId::rally:
            cast.put(EffectId::attackUp, y.value_or(kUsualValue), 5);
            return cast.put(EffectId::critUp, z.value_or(kUsualValue), 5);
        case RoleSkillId::invincible: {
            // Both effects belong on the caster whoever the target is, so the cast is addressed
            // anew.
            const Cast onCaster{cast.arena, cast.caster, cast.caster, cast.values};
            onCaster.put(EffectId::invincible, 0, y.value_or(kUsualValue));
            return onCaster.put(EffectId::attackUp, z.value_or(kUsualValue), y.value_or(kUsualValue));
        }
    }
}

bool runPetSkill(Int kind, const Cast& cast) {
    if (kind >= PetSkillKind::firstPassive && kind <= PetSkillKind::lastPassive) {
        runPassive(kind - PetSkillKind::firstPassive, cast);
        // A passive costs no action: the pet still makes its normal attack.
        return false;
    }
    // The strength of a pet's effect is the full `amount`, so it grows with the caster's magic
    // attack, while the durations are fixed.
    const auto put = [&](Int effect, double duration) { cast.put(effect, cast.amount().toDouble(), duration); };
    switch (kind) {
        case PetSkillKind::strike1:
        case PetSkillKind::strike2:
        case PetSkillKind::strike3: cast.hurt(); return true;
        case PetSkillKind::heal: cast.arena.skillZiliaoRole(cast.caster, cast.target, cast.amount()); return true;
        case PetSkillKind::rally: put(EffectId::attackUp, 5); return true;
        case PetSkillKind::poison: put(EffectId::poison, 2); return true;
        case PetSkillKind::sunder:
            cast.hurt();
            put(EffectId::defenceDown, 3);
            return true;
        case PetSkillKind::stun:
            cast.hurt();
            put(EffectId::stun, 1);
            return true;
        case PetSkillKind::prolong:
            cast.hurt();
            // Renews whatever still runs on the target, no matter who put it there or whether it
            // helps or harms.
            cast.arena.reloadRoleBufTime(cast.target);
            return true;
        case PetSkillKind::revive: return reviveFellowPet(cast);
        default: return false;
    }
}

}  // namespace combat

}  // namespace lair
