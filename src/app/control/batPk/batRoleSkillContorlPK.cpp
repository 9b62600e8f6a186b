/*
 * Casts the roles' skills and carries out the effects of the pets' skills as well. A cast passes
 * the checks of caster, level, silence, chance and cost in that order, then its effect is run on
 * one target after another. Effects act back through the SkillArena overrides, which hand damage,
 * healing and revival to batContorlPK, so a skill's hit takes the same path as a normal attack.
 * The view is borrowed from batContorlPK, so a duel must have been started first.
 */
#include "app/control/batPk/batRoleSkillContorlPK.h"

#include "app/common/cfgMsg.h"
#include "app/control/batPk/DuelView.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batMathPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "cfg/roleSkill_D.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Talents.h"
#include "public/define/Palette.h"

namespace lair {

namespace {

/// Stands for the last cast of a skill that has had none, so that it is ready in the first turn.
constexpr Int kLongAgo = -3;

}  // namespace

bool batRoleSkillContorlPK::showSkillFactory(openSkillMsg trigger, Int caster, std::optional<Int> target) {
    bool any = false;
    for (const Int skillId : combat::roleSkillsOn(trigger)) any |= skillFactory(skillId, caster, target);
    return any;
}

bool batRoleSkillContorlPK::skillFactory(Int skillId, Int caster, std::optional<Int> target, bool forced) {
    // A pet's id ends here with false, which is why castSkills can offer any actor to both
    // controllers.
    batUnitInfo* role = duel::isRole(caster) ? unit(caster) : nullptr;
    if (!role || !role->alive()) return false;
    const std::optional<Int> level = combat::roleCastLevel(duel::recordsOf(app, duel::getNtype(caster)), skillId);
    if (!level) return false;
    // Silence stops a forced cast too, as do death and a missing level.
    if (role->silenced()) return true;

    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(skillId);
    const CastValues values = mathSkillValue(skill, *level, *role);
    // The chance comes before the payment, so a miss costs neither mana nor cooldown, unlike a
    // pet's.
    if (skill.isRandom >= 1 && !forced && !mathRandomOpen(*values.x)) return false;
    // The cooldown is kept in payFor, so a skill whose costMp is 0 has none.
    if (skill.costMp > 0 && !payFor(*role, skillId, *level, forced)) return false;

    deliver(skillId, skill.anima1, caster, mathSkillToObj(skill, caster, target), [&](Int each) {
        combat::runRoleSkill(skillId, {*this, caster, each, values});
    });
    return true;
}

void batRoleSkillContorlPK::deliver(Int skillId, Int clip, Int caster, const Targets& targets,
                                    const std::function<void(Int)>& effect) {
    const bool clipOnEach = combat::playsOnEachTarget(*app.g_cfgMsg, clip);
    // Each target gets its clip, effect and contact before the next one's turn. The contact
    // follows whatever the effect did, and the caster can be among its own targets.
    for (const Int target : targets) {
        if (clipOnEach) view().showSkillEffctItemPool(caster, target, skillId);
        effect(target);
        races.touch(caster, target);
    }
    // A clip that is not played on each target is shown once, on the caster, even if there were no
    // targets.
    if (clip > 0 && !clipOnEach) view().showSkillEffctItemPool(caster, caster, skillId);
}

CastValues batRoleSkillContorlPK::mathSkillValue(const cfg::roleSkill_D& skill, Int level,
                                                 const batUnitInfo& role) const {
    const formulas::SkillValues values = formulas::roleSkillValues(*app.g_cfgMsg, skill.key, level);
    // Only an isRandom of 1 adds jngl: a value of 20 and a jngl of 5 give 25. An isRandom of 2
    // still rolls, but on 20.
    return {values[1] + (skill.isRandom == 1 ? role.jngl : 0), values[2], values[3]};
}

/// The cooldown starts anew even when the mana then turns out to be short.
bool batRoleSkillContorlPK::payFor(batUnitInfo& role, Int skillId, Int level, bool forced) {
    const formulas::Subject side = duel::recordsOf(app, duel::getNtype(role.index));
    const Int turn = app.g_batContorlPK->turn();
    // In turn 1 a skill that was never cast counts 1 - (-3) = 4 turns, enough for a cooldown of up
    // to 4.
    const Int elapsed = turn - copyIn(role.coolTimeSkill, skillId).value_or(kLongAgo);
    if (elapsed < duel::cooldownTurns(side, Talent::roleCooldown) && !forced) return false;
    role.coolTimeSkill[skillId] = turn;

    const double cost = formulas::manaCost(side.tables, skillId, level, side.player.level());
    // A forced cast passes this test and the one above, yet it still records the turn and pays the
    // cost.
    if (role.mp < cost && !forced) {
        view().showManaShort(role.index);
        return false;
    }
    role.mp -= cost;
    view().setWndMp(role.index);
    return true;
}

Targets batRoleSkillContorlPK::mathSkillToObj(const cfg::roleSkill_D& skill, Int caster,
                                              std::optional<Int> given) const {
    switch (skill.attckObjType) {
        case SkillAim::opponents: return app.g_batContorlPK->getAttckObjRan(skill.attckNum, caster);
        case SkillAim::caster: return {caster};
        case SkillAim::given: return given ? Targets{*given} : Targets{};
        default: return {};
    }
}

DuelView& batRoleSkillContorlPK::view() const {
    return app.g_batContorlPK->view();
}

batUnitInfo* batRoleSkillContorlPK::unit(Int id) const {
    return app.g_batTbMsgPK->getBatInfo(id);
}

void batRoleSkillContorlPK::recastLater(Int skill, Int caster, Int target) {
    // The ids are captured by value and the caster is looked up again when the delay ends. The
    // target only serves to arm the timer; the recast chooses its own targets.
    view().armFollowUp(target, kRecastDelay, [=, this] { skillFactory(skill, caster, {}, true); });
}

void batRoleSkillContorlPK::fuhuoRole(Int target, const BigNum& hitPoints) {
    app.g_batContorlPK->FuhuoContorl(target, hitPoints);
}

void batRoleSkillContorlPK::strike(Int caster, Int target, const BigNum& amount) {
    // Since this is an ordinary hit with an amount, a skill can be dodged, can crit and feeds the
    // caster's xiHp.
    app.g_batContorlPK->ptAttckContorl(caster, target, amount);
}

void batRoleSkillContorlPK::heal(Int target, const BigNum& amount) {
    app.g_batContorlPK->zhiliaoContorl(target, amount);
}

bool batRoleSkillContorlPK::rollCrit(const batUnitInfo& caster, const batUnitInfo& target) {
    // The roll is the one used for hits, so a dragon may refuse this crit too.
    return app.g_batMathPK->mathBaoji(caster.bj, target.bj, target.index);
}

void batRoleSkillContorlPK::showCrit(Int caster) {
    app.g_batContorlPK->statusContorl(caster, batStatusTypes::Bj);
}

void batRoleSkillContorlPK::showResisted(Int target) {
    view().createStausPiaozi(target, "抵抗", COLOR::ORANGE_YELLOW);
}

void batRoleSkillContorlPK::showEffects(Int id) {
    view().setItemBuf(id);
}

}  // namespace lair
