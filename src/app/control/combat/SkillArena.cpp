/*
 * Applies the effects, damage and heals of skills to units, and leaves the hit itself, the change
 * of hit points and the display to the overrides of the battle. Effects are kept in the unit's own
 * store, whose return values decide whether they are shown again.
 */
#include "app/control/combat/SkillArena.h"

namespace lair {

void SkillArena::toBojBuf(Int target, Int effect, double value, std::optional<double> duration, Int caster) {
    batUnitInfo* bearer = unit(target);
    if (!bearer) return;
    if (EffectId::isHarmful(effect) && bearer->kangyun > 0 && mathRandomOpen(bearer->kangyun)) {
        // A resisted effect never reaches the store, so an earlier entry with the same key runs on
        // unchanged.
        return showResisted(target);
    }
    if (bearer->bufMsg.put(effect, value, duration, caster)) showEffects(target);
}

void SkillArena::roleBufTime(batUnitInfo& unit, double step) {
    if (!unit.bufMsg.empty() && unit.bufMsg.countDown(step)) showEffects(unit.index);
}

void SkillArena::reloadRoleBufTime(Int id) {
    if (batUnitInfo* bearer = unit(id); bearer && bearer->bufMsg.renew()) showEffects(id);
}

std::optional<double> SkillArena::getBufByID(Int id, std::initializer_list<Int> effects) const {
    const batUnitInfo* bearer = unit(id);
    const EffectStore::Entry* entry = bearer ? bearer->bufMsg.find(effects) : nullptr;
    // Empty both when none of the effects runs and when the one found has no duration.
    return entry ? entry->nTime : std::nullopt;
}

BigNum SkillArena::mathMFHurt(double ratio, Int caster) const {
    const batUnitInfo* source = unit(caster);
    return source ? byBigInt(source->dpsMf, ratio) : BigNum();
}

void SkillArena::skillHurtRole(Int caster, Int target, const BigNum& amount) {
    if (const batUnitInfo* victim = unit(target); victim && victim->alive()) strike(caster, target, amount);
}

void SkillArena::skillZiliaoRole(Int caster, Int target, BigNum amount) {
    const batUnitInfo* healer = unit(caster);
    const batUnitInfo* patient = unit(target);
    if (!healer || !patient) return;

    const bool crit = rollCrit(*healer, *patient);
    if (const double elements = combat::mathHurtAtt(*healer, *patient); elements > 0) {
        amount = addBigInt(amount, elements);
    }
    if (crit) {
        showCrit(caster);
        // The elements are already in the amount, so the crit multiplies them too: 100 of healing
        // and 20 of elements at 150 percent make 180.
        amount = combat::mathHurtBaoji(*healer, amount);
    }
    heal(target, amount);
}

}  // namespace lair
