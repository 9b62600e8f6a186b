/*
 * Drives the duel as a chain of timed steps over the units held in batTbMsgPK. Both teams are
 * built first, then each step picks an actor, lets it cast or attack, and tests for the end.
 * Whichever way an action goes, it must arm one further step and no more, or the duel stalls or
 * runs two chains at once. The stop status breaks the chain, since a step that is still armed
 * finds it and returns.
 */
#include "app/control/batPk/batContorlPK.h"

#include <algorithm>

#include "app/control/batPk/DuelView.h"
#include "app/control/batPk/batPetSkillContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/msg/svSendMsgControl.h"

namespace lair {

using duel::Side;

namespace {

batUnitInfo newUnit(Int id) {
    batUnitInfo unit;
    unit.index = id;
    unit.bufMsg = EffectStore(EffectStore::kDuelKeys);
    return unit;
}

}  // namespace

void batContorlPK::initGameMsg(DuelView& view) {
    // The view comes first because building a team already uses it, and chongSkill follows both
    // teams because it looks through them.
    view_ = &view;
    app.g_batRoleSkillContorlPK->races.forgetRevivals();
    buildTeam(Side::opponent);
    buildTeam(Side::own);
    chongSkill();

    gameStatus_ = gameStatus::batIng;
    turn_ = 1;
    startAllTimeSchedu();
    view.initTopPanel();
    setTuanNum();
}

// The teams.

void batContorlPK::buildTeam(Side side) {
    reloadRoleMsg(side);
    for (Int slot = 1; slot <= kBattleSlots; ++slot) reloadPetMsg(side, slot);
}

void batContorlPK::reloadRoleMsg(Side side) {
    batUnitInfo role = newUnit(duel::roleOf(side));
    role.becomeRole(duel::recordsOf(app, side));
    app.g_batTbMsgPK->setBatInfo(std::move(role));
    view_->showUnit(duel::roleOf(side));
}

void batContorlPK::reloadPetMsg(Side side, Int slot) {
    const Int id = duel::petOf(side, slot);
    const formulas::Subject records = duel::recordsOf(app, side);
    if (const petInfo* record = findIn(records.player.pets, records.player.battleSlot(slot))) {
        batUnitInfo pet = newUnit(id);
        pet.becomePet(records, *record);
        if (side == Side::opponent) pet.baojiHurt = batUnitInfo::kPlainCritDamage;
        app.g_batTbMsgPK->setBatInfo(std::move(pet));
    } else {
        // An empty slot clears its id, so that no pet from an earlier duel stays in it.
        app.g_batTbMsgPK->delBatRoleMsg(id);
    }
    view_->showUnit(id);
}

/// The opponent's attacks hit a single target, unless the player brings an insect whose race skill works.
void batContorlPK::chongSkill() {
    const auto swarms = [this](Int id) { return app.g_batRoleSkillContorlPK->races.isZhongZhuSkillChong(id) >= 1; };
    if (std::ranges::any_of(app.g_batTbMsgPK->living(Side::own), swarms)) return;
    for (auto& [id, unit] : app.g_batTbMsgPK->getBatRoleMsg()) {
        // An attckNum of 3 becomes 1, while 0 stays 0. This is settled at the start, so the
        // insect's later death changes nothing.
        if (duel::getNtype(id) == Side::opponent) unit.attckNum = std::min<Int>(unit.attckNum, 1);
    }
}

// The turns.

void batContorlPK::startAllTimeSchedu() {
    view_->armStep(kStepSeconds, [this] { step(); });
}

void batContorlPK::step() {
    if (gameStatus_ == gameStatus::stop) return;
    batUnitInfo* actor = curActionRole();
    // No actor means that every living unit has used up this turn, so the next begins and the
    // choice is made again. A second null means that nobody is alive, and the test for the end
    // settles the duel.
    if (!actor) {
        ++turn_;
        actor = curActionRole();
        setTuanNum();
    }
    if (actor) roleItemTimeSchedu(*actor);
    GameItemTimeSchedu();
}

/// Of equals the lower id goes first. A revived unit catches up on the actions that it missed.
batUnitInfo* batContorlPK::curActionRole() const {
    batUnitInfo* fastest = nullptr;
    for (auto& [id, unit] : app.g_batTbMsgPK->getBatRoleMsg()) {
        // In turn 5 a revived unit whose count is 2 gets three actions, at counts 2, 3 and 4.
        if (unit.alive() && unit.count < turn_ && (!fastest || unit.speed > fastest->speed)) fastest = &unit;
    }
    return fastest;
}

void batContorlPK::setTuanNum() const {
    view_->showTurn(turn_);
    for (const auto& [id, unit] : app.g_batTbMsgPK->getBatRoleMsg()) {
        if (unit.alive()) view_->setItemMaoPao(id, false);
    }
}

void batContorlPK::roleItemTimeSchedu(batUnitInfo& actor) {
    // Counted even for a stunned unit, which would otherwise be picked again and again within the
    // turn.
    ++actor.count;
    // A stunned unit does not try its skills at all; a disarmed one does, and loses just the
    // normal attack.
    if (!actor.stunned() && !castSkills(actor.index) && !actor.disarmed()) {
        attack(actor);
    } else {
        view_->setItemMaoPao(actor.index, true);
        startAllTimeSchedu();
    }
    app.g_batRoleSkillContorlPK->roleBufTime(actor);
}

/// Whether a skill has taken the place of the normal attack, which only a pet's does. Of the roles only the player's
/// wakes its passives, whoever acts.
bool batContorlPK::castSkills(Int actor) const {
    // Each controller turns away units of the other kind, so only one of the two openSkill calls
    // can act. The role's result is dropped, so a role casts and still attacks.
    app.g_batRoleSkillContorlPK->showSkillFactory(openSkillMsg::attackFront, duel::kOwnRole);
    app.g_batPetSkillContorlPK->showSkillFactory(openSkillMsg::attackFront, actor);
    app.g_batRoleSkillContorlPK->showSkillFactory(openSkillMsg::openSkill, actor);
    return app.g_batPetSkillContorlPK->showSkillFactory(openSkillMsg::openSkill, actor);
}

void batContorlPK::attack(const batUnitInfo& actor) {
    const Int id = actor.index;
    const Targets targets = getAttckObjRan2(actor.attckNum, id);
    // Without a target showActor is not called, so its callback cannot arm the next step.
    if (targets.empty()) return startAllTimeSchedu();

    // The targets are fixed now and held by id, so each unit is looked up afresh when the hit
    // lands.
    const auto onHit = [this, id, targets] {
        for (const Int target : targets) {
            ptAttckContorl(id, target);
            view_->setItemHpPet(target);
            app.g_batRoleSkillContorlPK->races.touch(id, target);
        }
    };
    view_->showActor(id, targets.front(), onHit, [this, id] {
        view_->setItemMaoPao(id, true);
        startAllTimeSchedu();
    });
}

// The end.

/// When both sides fall together the player has won.
batContorlPK::Outcome batContorlPK::isEnd() const {
    if (app.g_batTbMsgPK->living(Side::opponent).empty()) return Outcome::won;
    return app.g_batTbMsgPK->living(Side::own).empty() ? Outcome::lost : Outcome::undecided;
}

void batContorlPK::GameItemTimeSchedu() {
    const Outcome outcome = isEnd();
    if (outcome == Outcome::undecided) return;
    // A step may already be armed; with this status it returns at once, so the result is shown and
    // sent just once.
    gameStatus_ = gameStatus::stop;
    const bool won = outcome == Outcome::won;
    view_->showResult(won);
    app.g_svSendMsgControl->request_daoyuInfo(IslandRequest::duelResult, app.g_playerMsg->dyID(), won ? 1 : 0);
}

}  // namespace lair
