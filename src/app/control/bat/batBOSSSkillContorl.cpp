/*
 * Casts the one skill named in the leader's record. `showSkillFactory` lets a single trigger
 * through and passes the recorded kind to `skillFactory`, which checks caster, silence, cooldown
 * and chance before it calls `run` for each target. The result goes back to the battle loop, which
 * skips the leader's normal attack when it is true.
 */
#include "app/control/bat/batBOSSSkillContorl.h"

#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "cfg/enemySkill_D.h"
#include "public/define/Numbered.h"

namespace lair {

namespace {

constexpr Int kCooldownSeconds = 3;
constexpr double kChance = 30;

/// A kind of the leader's that does what a pet's kind does, and like it takes the place of the normal attack.
constexpr Numbered<Int, 6> kLikePets{{PetSkillKind::strike1, PetSkillKind::sunder, PetSkillKind::prolong,
                                      PetSkillKind::strike2, PetSkillKind::poison, PetSkillKind::stun}};

// The other kinds are the role's skills in the leader's hands.
enum Kind : Int { disarm = 7, silence, freeze, sunder, strike1, strike2, strike3, control, flurry };

/// The skill's one value stands in `y`, where the handlers look for the share of the caster's attack.
bool run(Int kind, const Cast& cast) {
    // These kinds answer with whatever the pet's skill returns. The kinds of the enum always give
    // false, so the normal attack follows them.
    if (kLikePets.contains(kind)) return combat::runPetSkill(kLikePets[kind], cast);
    switch (kind) {
        // `disarm` and `control` dereference `values.y`, so a cast must carry it; `skillFactory`
        // fills it from the skill's row.
        case disarm: cast.put(EffectId::disarm, *cast.values.y, 2); break;
        case silence: cast.put(EffectId::silence, 0, 2); break;
        case control: cast.put(EffectId::control, *cast.values.y, 2); break;
        case freeze: combat::runRoleSkill(RoleSkillId::freeze, cast); break;
        case sunder: combat::runRoleSkill(RoleSkillId::sunder, cast); break;
        case flurry: combat::runFlurry(kind, cast); break;
        // The three strikes, 11 to 13, end here as plain damage.
        default: cast.hurt();
    }
    return false;
}

}  // namespace

bool batBOSSSkillContorl::showSkillFactory(openSkillMsg trigger, Int caster) {
    return trigger == openSkillMsg::openSkill &&
           skillFactory(app.g_batTbMsg->getFbEnemyBossBaseMsg().BOSSSkill, caster);
}

bool batBOSSSkillContorl::isHSkill(Int kind) const {
    // The kind must also be the one on record, so even a forced cast cannot bring out another
    // skill.
    return kind >= 1 && kind <= flurry && kind == app.g_batTbMsg->getFbEnemyBossBaseMsg().BOSSSkill;
}

bool batBOSSSkillContorl::skillFactory(Int kind, Int caster, bool forced) {
    if (caster != batUnitIndex::leader || !isHSkill(kind)) return false;
    batUnitInfo* leader = app.g_batTbMsg->getBatInfo(caster);
    if (!leader || !leader->alive()) return false;
    // Silence uses up the attack but returns before the cooldown is touched.
    if (leader->silenced()) return true;

    const Int now = app.serverClock->g_getCursvTime();
    Int& lastCast = leader->coolTimeSkill[kind];
    if (now - lastCast < kCooldownSeconds && !forced) return false;
    // Stored before the chance is rolled, so a failed roll costs the cooldown too: after one at
    // 100, the next try that can pass comes at 103.
    lastCast = now;

    SkillArena& arena = *app.g_batRoleSkillContorl;
    const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::enemySkill_D>(kind);
    if (skill.isRandom >= 1 && !forced && !arena.mathRandomOpen(kChance)) return false;

    const bool aimed = skill.attckObjType == SkillAim::opponents;
    const bool clipOnEach = combat::playsOnEachTarget(*app.g_cfgMsg, skill.anima);
    bool replacesAttack = false;
    // A skill not aimed at opponents gets an empty list, so `run` is not called and the normal
    // attack goes ahead.
    for (const Int target : aimed ? app.g_batContorl->getAttckObj2(caster, skill.attckNum) : Targets{}) {
        if (clipOnEach) app.battleView->showSkillEffctItem(caster, target, skill.anima);
        // With several targets, the answer for the last one stands.
        replacesAttack = run(kind, {arena, caster, target, {.y = skill.value}});
    }
    if (skill.anima > 0 && !clipOnEach) app.battleView->showSkillEffctItem(caster, std::nullopt, skill.anima);
    return replacesAttack;
}

}  // namespace lair
