/*
 * Casts the role's skills in the dungeon battle and supplies the arena through which skill effects
 * reach the units. A cast passes the checks on level, life and silence, then the chance, then
 * cooldown and mana, and only then picks its targets. Effects call back through the overrides at
 * the end, which hand strikes, heals, revivals and crits to the battle controller and the
 * formulas. Recasts wait on timers owned by this object and come back in as forced casts.
 */
#include "app/control/bat/batRoleSkillContorl.h"

#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/batBOSSSkillContorl.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batTbMsg.h"
#include "app/control/tianfuConTrol.h"
#include "app/gData/tbMsg/roleSkillMsg.h"
#include "cfg/roleSkill_D.h"
#include "public/define/Palette.h"

namespace lair {

namespace {

constexpr double kCooldownSeconds = 2;
/// By how much the speed-up stretches a cooldown.
constexpr double kSpeedUpStretch = 5;

}  // namespace

bool batRoleSkillContorl::showSkillFactory(openSkillMsg trigger, Int caster, std::optional<Int> target) {
    bool any = false;
    // Every skill of the trigger is tried, whether or not an earlier one was cast; the order of
    // the list matters, since each cast spends mana the next may need.
    for (const Int skillId : combat::roleSkillsOn(trigger)) any |= skillFactory(skillId, caster, target);
    return any;
}

// Takes no caster but the role. A forced cast still needs the skill, a living role and no silence.
bool batRoleSkillContorl::skillFactory(Int skillId, Int caster, std::optional<Int> target, bool forced) {
    if (caster != batUnitIndex::role) return false;
    const batUnitInfo& role = app.g_batTbMsg->getFbRoleMsg();
    const std::optional<Int> level = isHSkill(skillId);
    if (!level || !role.alive()) return false;
    if (role.silenced()) return true;

    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(skillId);
    const CastValues values = mathSkillValue(skillId, *level);
    // The chance comes before the payment, so a miss costs neither mana nor cooldown. With pets
    // the cooldown comes first. A missing value counts as chance 0.
    if (skill.isRandom >= 1 && !forced && !mathRandomOpen(values.x.value_or(0))) return false;
    // A skill without a mana cost skips payFor altogether and so has no cooldown either.
    if (skill.costMp > 0 && !payFor(skillId, *level, forced)) return false;

    const bool clipOnEach = combat::playsOnEachTarget(*app.g_cfgMsg, skill.anima1);
    for (const Int each : mathSkillToObj(skill, target)) {
        if (clipOnEach) app.battleView->showSkillEffctItemPool(caster, each, skillId);
        combat::runRoleSkill(skillId, {*this, caster, each, values});
    }
    if (skill.anima1 > 0 && !clipOnEach) app.battleView->showSkillEffctItemPool(caster, caster, skillId);
    // True even if no target was found, since the skill has been paid for by then.
    return true;
}

/// The cooldown starts anew even when the mana then turns out to be short.
bool batRoleSkillContorl::payFor(Int skillId, Int level, bool forced) {
    batUnitInfo& role = app.g_batTbMsg->getFbRoleMsg();
    const Int now = app.serverClock->g_getCursvTime();
    Int& lastCast = role.coolTimeSkill[skillId];
    const double cooldown =
        std::max(kCooldownSeconds - app.g_tianfuConTrol->getTianfuOpenValue(Talent::roleCooldown), 1.0);
    // During the speed-up the seconds count for a fifth, so a cooldown of 2 takes 10 seconds on
    // the clock.
    const double elapsed = (now - lastCast) / (app.g_batContorl->speeAdd() ? kSpeedUpStretch : 1);
    if (elapsed < cooldown && !forced) return false;
    // A forced cast restarts the cooldown as well, so it delays the next ordinary cast of the same
    // skill.
    lastCast = now;

    const double cost = app.g_roleSkillMsg->getCostMp(skillId, level);
    const bool paid = role.mp >= cost || forced;
    if (paid) role.mp -= cost;
    // Redrawn whether or not the cost was paid.
    app.battleView->setWndMp(role.index);
    if (!paid) app.battleView->showMpStatusText(true);
    return paid;
}

std::optional<Int> batRoleSkillContorl::isHSkill(Int skillId) const {
    return combat::roleCastLevel(ownSide(app), skillId);
}

CastValues batRoleSkillContorl::mathSkillValue(Int skillId, Int level) const {
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(skillId);
    // With a base of 10, 2 more per level, level 3 and a jngl of 5 the value is 10 + 6 + 5 = 21. A
    // base of 0 or less means the skill has no such value, and then jngl is not added either.
    const auto value = [&](Int number) -> std::optional<double> {
        if (skill.value(number) <= 0 || level <= 0) return std::nullopt;
        return skill.value(number) + skill.addValue(number) * level + app.g_batTbMsg->getFbRoleMsg().jngl;
    };
    return {value(1), value(2), value(3)};
}

// Aims other than these three give an empty list, so the effect does not run.
Targets batRoleSkillContorl::mathSkillToObj(const cfg::roleSkill_D& skill, std::optional<Int> given) const {
    switch (skill.attckObjType) {
        case SkillAim::opponents: return app.g_batContorl->getAttckObjRan(skill.attckNum);
        case SkillAim::caster: return {batUnitIndex::role};
        case SkillAim::given: return given ? Targets{*given} : Targets{};
        default: return {};
    }
}

batUnitInfo* batRoleSkillContorl::unit(Int id) const {
    return app.g_batTbMsg->getBatInfo(id);
}

void batRoleSkillContorl::recastLater(Int skill, Int caster, Int target) {
    // One timer per target: try_emplace returns the one already there, so recasts earned from
    // different targets wait side by side. The lambda copies the ids because the parameters are
    // gone when it fires.
    recasts_.try_emplace(target, *app.g_Timer).first->second.once(kRecastDelay, [=, this] {
        if (caster == batUnitIndex::leader) {
            // The leader needs its own controller, as skillFactory here turns away every caster
            // but the role.
            app.g_batBOSSSkillContorl->skillFactory(skill, caster, true);
        } else {
            // No target is passed on, so a skill aimed at a given target would find none; the
            // others pick theirs afresh.
            skillFactory(skill, caster, {}, true);
        }
    });
}

void batRoleSkillContorl::fuhuoRole(Int target, const BigNum& hitPoints) {
    app.g_batContorl->FuhuoContorl(target, hitPoints);
}

// Goes through the battle controller instead of changing hit points here, so a skill's blow takes
// the controller's path for attacks.
void batRoleSkillContorl::strike(Int caster, Int target, const BigNum& amount) {
    app.g_batContorl->ptAttckContorl(caster, target, amount);
}

void batRoleSkillContorl::heal(Int target, const BigNum& amount) {
    app.g_batContorl->zhiliaoContorl(target, amount);
}

bool batRoleSkillContorl::rollCrit(const batUnitInfo& caster, const batUnitInfo& target) {
    // Rolls on the crit ratings the two units have at this moment.
    return app.g_batMath->mathBaoji(caster.bj, target.bj);
}

void batRoleSkillContorl::showCrit(Int caster) {
    app.g_batContorl->statusContorl(caster, batStatusTypes::Bj);
}

void batRoleSkillContorl::showResisted(Int target) {
    app.battleView->createStausPiaozi(target, "抵抗", COLOR::ORANGE_YELLOW);
}

void batRoleSkillContorl::showEffects(Int id) {
    app.battleView->setItemBuf(id);
}

}  // namespace lair
