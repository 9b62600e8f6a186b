// Starts, waves, wins and losses.

#include "app/control/bat/batContorl.h"

#include <algorithm>

#include "app/common/ServerClock.h"
#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/common/gameMusic.h"
#include "app/common/wndMsg.h"
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batTbMsg.h"
#include "app/control/newGuide.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/enemyName_D.h"
#include "platform/core/Random.h"
#include "public/define/Palette.h"
#include "public/number/NumberText.h"

namespace lair {

namespace {

/// Once the main dungeon's best floor lies above this, a leader brings twice the raiders.
constexpr Int kLastSmallEscortFloor = 20;
constexpr Int kLastGuidedFloor = 2;
constexpr Int kLeaderCoins = 20;
constexpr Int kSecondsUntilWinIsOverdue = 10;

// False for an empty collection: a field without enemies counts as cleared, and a role without
// pets has no one to fight on after it.
bool anyAlive(const Keyed<batUnitInfo>& units) {
    return std::ranges::any_of(units, [](const auto& entry) { return entry.second.alive(); });
}

}  // namespace

// `app` is declared before the timer and the loss sequence in the class, so it is already bound
// when they are built from it.
batContorl::batContorl(const Rules& context) : app(context), mainTimer_(*app.g_Timer), loss_(app) {}

void batContorl::initGameMsg() {
    start(false);
}

// Leaves the test of `canChallengeLeader` to the caller. The kills are spent by starting, not by
// winning, so a lost leader wave has to be earned again.
void batContorl::startBossbat() {
    start(true);
    resetKills();
    if (!app.battleView->isOnTop()) return;
    // Read only after `start`, which prepares the leader's base record.
    const auto& leader = app.g_cfgMsg->rowOrBlank<cfg::enemyName_D>(app.g_batTbMsg->getFbEnemyBossBaseMsg().BOSSNameID);
    app.g_action->ts_vorn_antion(leader.name + "带队来袭", {.colorID = COLOR::GRAY});
}

bool batContorl::canChallengeLeader() const {
    return app.g_batTbMsg->getFbBatMsg().killEnemyNum >= app.g_batMath->mathFbBatKillMaxNum();
}

void batContorl::resume() {
    paused_ = false;
    // The pause is lifted in every case, but `gameStatus_` stays as it was while a win awaits its
    // answer. For a win reported at 100, a call at 109 does nothing, and one at 110 reports again
    // and restarts the ten seconds.
    if (!winReportedAt_) {
        gameStatus_ = gameStatus::batIng;
    } else if (app.serverClock->g_getCursvTime() - *winReportedAt_ >= kSecondsUntilWinIsOverdue) {
        reportWin();
    }
}

void batContorl::start(bool leaderWave) {
    // Set before anything is built, because `createEnemyAll` reads it for the size and the spawn
    // points of the wave.
    isBossBat_ = leaderWave;
    winReportedAt_.reset();
    // Cleared so that `reviewSpeedUp` decides afresh for this battle.
    TimeScheduSpeed_ = false;
    setSpeedUp(false);
    app.g_batTbMsg->cleanFbEnemyMsg();
    app.battleView->clearField();

    reloadPet();
    reloadMyRoleMsg();
    if (leaderWave) {
        // The base records come before the units of the same kind, and the old enemies are gone
        // before both.
        initEnemyBossBaseMsg();
        initEnemyBossMsg();
    }
    initEnemyBaseMsg();
    createEnemyAll();

    startAllTimeSchedu();
    app.battleView->initTopPanel();
    app.battleView->startBatPanle(leaderWave);
}

void batContorl::startAllTimeSchedu() {
    gameStatus_ = gameStatus::batIng;
    sinceRegeneration_ = 0;
    mainTimer_.repeat(TimeSchedu, [this] { fire(); });
}

void batContorl::createEnemyAll() {
    Int raiders = app.g_batMath->getEnemyNum();
    // The best floor of the main dungeon decides, whichever floor is being fought: at 20 a count
    // of 5 stays 5, at 21 it becomes 10.
    if (isBossBat_ && app.player->bestFloor(formulas::kMainDungeon) > kLastSmallEscortFloor) raiders *= 2;
    Int id = batUnitIndex::firstRaider;
    for (const auto spawn : RaiderPath::spawnPoints(app.rulesRandom, raiders, isBossBat_)) initEnemyMsg(id++, spawn);
    app.g_batMath->reloadStartCount();
    setTuanNum();
}

void batContorl::setTuanNum() {
    // The first wave draws a number, say 250, and shows 251; later waves count on from there, also
    // across fresh starts.
    tuanNum_ = (tuanNum_ ? *tuanNum_ : app.cosmeticRandom.between(100, 600)) + 1;
    app.battleView->setTextTuan(*tuanNum_);
}

batContorl::Outcome batContorl::isEnd() const {
    batTbMsg& units = *app.g_batTbMsg;
    // Enemies are tested first, so when both sides fall together the wave counts as cleared. One
    // living pet is enough to keep a battle undecided after the role has died.
    if (!anyAlive(units.getFbEnemyMsg())) return Outcome::cleared;
    return units.getFbRoleMsg().alive() || anyAlive(units.getFbPetMsg()) ? Outcome::undecided : Outcome::lost;
}

void batContorl::GameItemTimeSchedu() {
    const Outcome outcome = isEnd();
    if (outcome == Outcome::undecided) return;
    if (outcome == Outcome::lost) return lose();
    if (isBossBat_) return win();
    if (challengesByItself() && canChallengeLeader()) return startBossbat();
    // The next normal wave is added without going through `start`, so the role and its pets keep
    // their hit points and effects. `mathHurtDps` runs before `createEnemyAll`, which ends by
    // calling `reloadStartCount`.
    app.g_batMath->mathHurtDps();
    createEnemyAll();
}

bool batContorl::challengesByItself() const {
    return app.player->floor() >= 2 && kAutoBossbat.in(app.store) == 1;
}

void batContorl::win() {
    // Stops the loop until a new start. Nothing here begins the next floor; `winReportedAt_`, set
    // by `reportWin`, marks the wait for the answer.
    gameStatus_ = gameStatus::stop;
    app.battleView->dropCoin(batUnitIndex::leader, kLeaderCoins);
    app.g_action->ts_vorn_antion("团灭副本玩家,进入下一层", {.colorID = COLOR::GRAY});
    app.g_gameMusic->playEffect(sound::kVictory);
    if (app.player->floor() <= kLastGuidedFloor) app.g_newGuide->isGuideContorlWnd(wnd::kBattle);
    resetKills();
    reportWin();
}

void batContorl::reportWin() {
    const batUnitInfo& role = app.g_batTbMsg->getFbRoleMsg();
    // Three figures for the role come first, then a slot number and a damage figure for each
    // filled slot: with pets in slots 1 and 3 the list has 3 + 2 × 2 = 7 entries. The receiver has
    // only the order to tell them apart.
    std::vector<std::string> figures{byBigInt(role.dpsMf, formulas::kCheckFactor, true).text(),
                                     addBigInt(role.dpsWl, role.dpsMf).text(), numberText(role.baojiHurt)};
    for (const auto& [slot, pet] : app.g_batTbMsg->getFbPetMsg()) {
        if (app.player->battleSlot(slot) <= kEmptySlot) continue;
        figures.push_back(numberText(slot));
        figures.push_back(pet.dpsWl.text());
    }
    winReportedAt_ = app.serverClock->g_getCursvTime();
    app.g_svSendMsgControl->request_msgString(ValueRequest::reportWin, {}, ValueRequest::kBattleFigures, {},
                                              std::move(figures));
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::won, app.player->floor());
}

void batContorl::lose() {
    resetKills();
    // An unwatched battle that challenges by itself restarts at once and skips the loss sequence,
    // along with the report that sequence sends.
    if (challengesByItself() && !app.battleView->isOnTop()) return initGameMsg();

    reloadMyRoleMsg(true);
    reloadPet(true);
    // The loop must stand still while the looters take their turns; the sequence ends in
    // `initGameMsg`, which sets it going again.
    gameStatus_ = gameStatus::stop;
    app.g_action->ts_vorn_antion("你被玩家击杀...", {.colorID = COLOR::GRAY});
    loss_.dropCoinLostAll();
    app.g_gameMusic->playEffect(sound::kDefeat);
}

void batContorl::resetKills() {
    app.g_batTbMsg->getFbBatMsg().killEnemyNum = 0;
    app.battleView->setFbMsgPanleBar();
}

}  // namespace lair
