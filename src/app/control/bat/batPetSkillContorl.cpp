/*
 * Casts the pets' skills in the dungeon battle. A trigger is turned into skill kinds, and for each
 * kind cast checks the pet, its cooldown and the chance before it picks targets and runs the
 * effect on them. The effects act through the role's skill controller, which serves as the arena
 * for both. The result tells the caller whether the pet's normal attack is replaced.
 */
#include "app/control/bat/batPetSkillContorl.h"

#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/control/tianfuConTrol.h"
#include "cfg/petSkill_D.h"

namespace lair {

namespace {

constexpr double kCooldownSeconds = 3;

}  // namespace

// The unit is the caster, except on a death: then it is the one that died, and every other pet may
// react with the dead unit as its target.
bool batPetSkillContorl::showSkillFactory(openSkillMsg trigger, Int unit) {
    if (trigger != openSkillMsg::death) {
        batUnitInfo* pet = app.g_batTbMsg->getFbPetMsg(unit);
        return pet && tryKinds(trigger, *pet, {});
    }
    bool any = false;
    for (auto& [slot, pet] : app.g_batTbMsg->getFbPetMsg()) {
        if (slot != unit) any |= tryKinds(trigger, pet, unit);
    }
    return any;
}

bool batPetSkillContorl::skillFactory(Int kind, Int caster, std::optional<Int> target) {
    batUnitInfo* pet = app.g_batTbMsg->getFbPetMsg(caster);
    return pet && cast(kind, *pet, target);
}

bool batPetSkillContorl::tryKinds(openSkillMsg trigger, batUnitInfo& pet, std::optional<Int> target) {
    bool any = false;
    // The call stands on the right of |=, so the remaining kinds are still tried after one has
    // succeeded.
    for (const Int kind : combat::petKindsOn(trigger)) any |= cast(kind, pet, target);
    return any;
}

bool batPetSkillContorl::cast(Int kind, batUnitInfo& pet, std::optional<Int> target) {
    const std::optional<Int> skillId = combat::petSkillOfKind(pet, kind);
    if (!skillId || !pet.alive()) return false;
    // A silenced pet that has the skill reports true without an effect, and its cooldown is not
    // touched.
    if (pet.silenced()) return true;
    if (!startCooldown(pet, kind)) return false;

    SkillArena& arena = *app.g_batRoleSkillContorl;
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::petSkill_D>(skillId);
    const CastValues values = combat::petCastValues(ownSide(app), *skillId);
    if (skill.isRandom >= 1 && !arena.mathRandomOpen(values.x.value_or(0))) return false;

    const Int caster = pet.index;
    const bool clipOnEach = combat::playsOnEachTarget(*app.g_cfgMsg, skill.anima1);
    bool replacesAttack = false;
    for (const Int each : mathSkillToObj(skill, caster, target)) {
        if (clipOnEach) app.battleView->showSkillEffctItemPool(caster, each, *skillId);
        // The last target's answer is the one returned; with no targets it stays false.
        replacesAttack = combat::runPetSkill(kind, {arena, caster, each, values});
    }
    // Plays once on the caster, even when no target was found.
    if (skill.anima1 > 0 && !clipOnEach) app.battleView->showSkillEffctItemPool(caster, caster, *skillId);
    return replacesAttack;
}

/// False while the last one still runs. It comes before the chance, so a miss costs the cooldown too.
bool batPetSkillContorl::startCooldown(batUnitInfo& pet, Int kind) const {
    const Int now = app.serverClock->g_getCursvTime();
    // Kept by kind rather than by skill id, and in the pet's own record, which is why reloading
    // and recalling a pet pass the cooldowns on.
    Int& lastCast = pet.coolTimeSkill[kind];
    // The clock counts whole seconds, so a talent of 0.5 gives 2.5, which 2 elapsed seconds miss
    // and 3 meet. A talent of 2 or more leaves 1 second.
    const double cooldown =
        std::max(kCooldownSeconds - app.g_tianfuConTrol->getTianfuOpenValue(Talent::petCooldown), 1.0);
    if (now - lastCast < cooldown) return false;
    lastCast = now;
    return true;
}

Targets batPetSkillContorl::mathSkillToObj(const cfg::petSkill_D& skill, Int caster, std::optional<Int> given) const {
    switch (skill.attckObjType) {
        case SkillAim::opponents: return app.g_batContorl->getAttckObjRan(skill.attckNum);
        case SkillAim::caster: return {caster};
        // Without a given target the list is empty and the skill has no effect.
        case SkillAim::given: return given ? Targets{*given} : Targets{};
        case SkillAim::friends: {
            const Targets friends = app.g_batContorl->getAttckObjFriend(skill.attckNum);
            const bool heals = PetSkillKind::of(skill.key) == PetSkillKind::heal;
            // A heal narrows the friends already picked to the most wounded; other skills keep
            // them all.
            return heals ? combat::mostWounded(*app.g_batRoleSkillContorl, friends) : friends;
        }
        default: return {};
    }
}

}  // namespace lair
