/*
 * Casts the pets' skills when the duel raises a trigger. The trigger is widened to its skill
 * kinds, and each kind must pass the tests of ownership, life, silence, cooldown and chance, in
 * that order, before targets are chosen. Targets come from batContorlPK, while delivery and
 * effects go through batRoleSkillContorlPK, the arena shared with the roles. The answer tells
 * castSkills whether the normal attack is dropped.
 */
#include "app/control/batPk/batPetSkillContorlPK.h"

#include "app/common/cfgMsg.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "cfg/petSkill_D.h"
#include "player/formulas/Talents.h"

namespace lair {

bool batPetSkillContorlPK::showSkillFactory(openSkillMsg trigger, Int unit) {
    if (trigger != openSkillMsg::death) return tryKinds(trigger, unit, {});
    bool any = false;
    // On a death the living fellows are the casters and the fallen pet is their target, which
    // reaches the skill through SkillAim::given.
    for (const Int fellow : app.g_batTbMsgPK->living(duel::getNtype(unit))) {
        if (fellow != unit) any |= tryKinds(trigger, fellow, unit);
    }
    return any;
}

bool batPetSkillContorlPK::tryKinds(openSkillMsg trigger, Int caster, std::optional<Int> target) {
    bool any = false;
    // With |= every kind is tried, even after one has answered true.
    for (const Int kind : combat::petKindsOn(trigger)) any |= skillFactory(kind, caster, target);
    return any;
}

bool batPetSkillContorlPK::skillFactory(Int kind, Int caster, std::optional<Int> target) {
    batUnitInfo* pet = duel::isRole(caster) ? nullptr : app.g_batTbMsgPK->getBatInfo(caster);
    const std::optional<Int> skillId = pet ? combat::petSkillOfKind(*pet, kind) : std::nullopt;
    if (!skillId || !pet->alive()) return false;
    // Tested before the cooldown starts, so a silenced pet loses its attack but not its cooldown.
    if (pet->silenced()) return true;
    if (!startCooldown(*pet, kind)) return false;

    batRoleSkillContorlPK& arena = *app.g_batRoleSkillContorlPK;
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::petSkill_D>(skillId);
    const CastValues values = combat::petCastValues(duel::recordsOf(app, duel::getNtype(caster)), *skillId);
    if (skill.isRandom >= 1 && !arena.mathRandomOpen(values.x.value_or(0))) return false;

    bool replacesAttack = false;
    arena.deliver(*skillId, skill.anima1, caster, mathSkillToObj(skill, caster, target), [&](Int each) {
        // The last target's answer holds. Without targets it stays false, and the pet attacks as
        // usual.
        replacesAttack = combat::runPetSkill(kind, {arena, caster, each, values});
    });
    return replacesAttack;
}

/// False while the last one still runs, as it does at the duel's start. It comes before the chance, so a miss costs
/// the cooldown too.
bool batPetSkillContorlPK::startCooldown(batUnitInfo& pet, Int kind) const {
    const Int turn = app.g_batContorlPK->turn();
    const double cooldown = duel::cooldownTurns(duel::recordsOf(app, duel::getNtype(pet.index)), Talent::petCooldown);
    // With a cooldown of 3 and a cast in turn 4, turn 6 is refused and turn 7 allowed.
    if (turn - valueIn(pet.coolTimeSkill, kind) < cooldown) return false;
    pet.coolTimeSkill[kind] = turn;
    return true;
}

Targets batPetSkillContorlPK::mathSkillToObj(const cfg::petSkill_D& skill, Int caster, std::optional<Int> given) const {
    switch (skill.attckObjType) {
        case SkillAim::opponents: return app.g_batContorlPK->getAttckObjRan(skill.attckNum, caster);
        case SkillAim::caster: return {caster};
        case SkillAim::given: return given ? Targets{*given} : Targets{};
        case SkillAim::friends: {
            const Targets friends = app.g_batContorlPK->getAttckObjFriend(skill.attckNum, caster);
            const bool heals = PetSkillKind::of(skill.key) == PetSkillKind::heal;
            // The friends are drawn first, so mostWounded sees only those drawn, which may not be
            // the whole side.
            return heals ? combat::mostWounded(*app.g_batRoleSkillContorlPK, friends) : friends;
        }
        default: return {};
    }
}

}  // namespace lair
