// One firing of the loop timer.

#include "app/common/_action.h"
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/RaiderPath.h"
#include "app/control/bat/batBOSSSkillContorl.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batPetSkillContorl.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "app/gData/tbMsg/baseMsg.h"

namespace lair {

namespace {

/// What the speed-up adds to the step.
constexpr double TimeScheduCount = 0.2;
// Floor 101 is the first where the speed-up can start.
constexpr Int kLastFloorWithoutSpeedUp = 100;
constexpr Int kStepsBetweenRemarks = 30;

}  // namespace

void batContorl::fire() {
    // Read once for the whole firing: a stop set by `GameItemTimeSchedu` below holds from the next
    // firing on, and the rest of this one still runs.
    if (status() == gameStatus::stop) return;
    // The timer keeps its pace and only the step grows, from 0.05 to 0.25 battle seconds, so a
    // sped-up battle passes five times as fast.
    const double step = speeAdd_ ? TimeSchedu + TimeScheduCount : TimeSchedu;
    // New waves are created here, ahead of the loop over the enemies and not during it.
    GameItemTimeSchedu();

    roleItemTimeSchedu(app.g_batTbMsg->getFbRoleMsg(), step);
    for (Int slot = 1; slot <= kBattleSlots; ++slot) stepPet(slot, step);
    for (auto& [id, enemy] : app.g_batTbMsg->getFbEnemyMsg()) {
        if (enemy.status == ROLESTATUSS::removed) continue;
        enemyItemTimeSchedu(enemy, step);
        app.g_batRoleSkillContorl->roleBufTime(enemy, step);
    }

    sinceRegeneration_ += step;
    // The excess is dropped, not carried over. From zero at 0.25 a step, four firings reach 1.0,
    // which is not above 1, and the fifth triggers it at 1.25.
    if (sinceRegeneration_ > 1) {
        sinceRegeneration_ = 0;
        miaoFrameContorl();
    }
}

void batContorl::stepPet(Int slot, double step) {
    const Int petId = app.player->battleSlot(slot);
    if (petId <= kEmptySlot) return;
    if (!app.player->pets.contains(petId)) {
        // The slot names a pet the player no longer has. Emptying it first makes `reloadPetMsg`
        // below drop the unit's record instead of building one.
        app.g_baseMsg->getTbIntegerTb(tbIntegerKEy::BatPetMsg)->set(slot, kEmptySlot);
    } else if (batUnitInfo* pet = app.g_batTbMsg->getFbPetMsg(slot)) {
        return roleItemTimeSchedu(*pet, step);
    }
    reloadPetMsg(slot);
}

void batContorl::roleItemTimeSchedu(batUnitInfo& unit, double step) {
    if (unit.alive() && !unit.stunned()) {
        // Battle seconds since the last action. A stunned unit keeps what it has gathered and goes
        // on from there.
        unit.count += step;
        if (unit.count >= unit.speed) act(unit);
    }
    reviewSpeedUp();
    // Effects run on for stunned and dead units too; otherwise a stun would not wear off here.
    app.g_batRoleSkillContorl->roleBufTime(unit, step);
}

void batContorl::act(batUnitInfo& unit) {
    const Int id = unit.index;
    // The role's skills are asked before a pet's action as well, with the role as caster.
    app.g_batRoleSkillContorl->showSkillFactory(openSkillMsg::attackFront, batUnitIndex::role);
    app.g_batPetSkillContorl->showSkillFactory(openSkillMsg::attackFront, id);
    unit.count = 0;

    // The role attacks after its skills; a pet's skill takes the attack's place.
    app.g_batRoleSkillContorl->showSkillFactory(openSkillMsg::openSkill, id);
    // Being disarmed is tested last, so a disarmed unit still casts its skills and loses only the
    // normal attack.
    if (app.g_batPetSkillContorl->showSkillFactory(openSkillMsg::openSkill, id) || unit.disarmed()) return;
    for (const Int target : getAttckObjRan(unit.attckNum)) shoot(id, target);
}

void batContorl::shoot(Int attacker, Int target) {
    if (!app.battleView->isOnTop()) return ptAttckContorl(attacker, target);
    app.battleView->showAttckEffctItemPool(attacker, target);
    // Takes ids, not references, because either unit may be gone when the shot lands;
    // `ptAttckContorl` looks both up again. No `OwnedTimer` holds this timer, so the guard ties
    // the callback to this object's lifetime.
    const Callback land = lifetime_.guard([=, this] { ptAttckContorl(attacker, target); });
    app.g_Timer->pushTimer(kFlightSeconds, land);
}

void batContorl::enemyItemTimeSchedu(batUnitInfo& enemy, double step) {
    // Unlike the role and its pets, a disarmed enemy does nothing at all: it neither walks nor
    // casts.
    if (!enemy.alive() || enemy.stunned() || enemy.disarmed()) return;
    if (enemy.status != ROLESTATUSS::inPlace) enemyMove(enemy);
    // Tested again because `enemyMove` may just have put the raider in place, in which case it
    // starts counting in this same firing.
    if (enemy.status != ROLESTATUSS::inPlace) return;

    enemy.count += step;
    if (enemy.count < enemy.speed) return;
    const Int id = enemy.index;
    // Chosen before the skill is tried. A target that the skill kills is ignored by
    // `ptAttckContorl`.
    const Targets targets = getAttckObj2(id);
    enemy.count = 0;
    app.battleView->setEnemyTalk(id, EnemyTalkStatus::BatIng);
    if (app.g_batBOSSSkillContorl->showSkillFactory(openSkillMsg::openSkill, id)) {
        return app.battleView->enemySkillAttckAnima(id);
    }
    for (const Int target : targets) ptAttckContorl(id, target);
    app.battleView->enemyAttckAnima(id);
}

void batContorl::enemyMove(batUnitInfo& raider) {
    // One step per firing whatever the battle step is, so the speed-up does not make raiders walk
    // faster.
    if (RaiderPath::step(raider)) {
        app.battleView->enemyMove(raider);
    } else {
        raider.status = ROLESTATUSS::inPlace;
    }
    if (raider.talkStatu == 0) app.battleView->setEnemyTalk(raider.index, EnemyTalkStatus::BatIng);
    // While walking, a raider speaks at every 30th step, about 1.5 s apart at 0.05 s a firing.
    raider.talkStatu = (raider.talkStatu + 1) % kStepsBetweenRemarks;
}

void batContorl::miaoFrameContorl() {
    const batUnitInfo& role = app.g_batTbMsg->getFbRoleMsg();
    if (role.addHpOne != 0) zhiliaoContorl(role.index, role.addHpOne);
    if (role.addMpOne != 0) addMpContorl(role.index, role.addMpOne, true);
}

void batContorl::reviewSpeedUp() {
    // Settled once in each leader wave, at the first role or pet step; a setting of 0 is what
    // allows the speed-up.
    if (isBossBat_ && !TimeScheduSpeed_) {
        TimeScheduSpeed_ = true;
        setSpeedUp(kBOSSSpeed.in(app.store) == 0 && app.player->floor() > kLastFloorWithoutSpeedUp);
        if (speeAdd_) app.g_action->ts_vorn_antion("加速开启", {.testIndex = 2});
    } else if (speeAdd_ && !app.g_batTbMsg->getBatInfo(batUnitIndex::leader)->alive()) {
        setSpeedUp(false);
    }
}

void batContorl::setSpeedUp(bool on) {
    speeAdd_ = on;
    app.battleView->showSpeedUp(on);
}

}  // namespace lair
