/*
 * Binds the buttons of the battle field and ties the window to the running battle. Building it
 * finds the figures, sets the display mode and hands the field to batWndContorl before batContorl
 * is initialised; each opening then reloads the treasury and resumes the battle. The simplified
 * display and the automatic challenge are kept in the store, so their toggles write there as well
 * as changing the window.
 */
#include "app/views/dungeon/B_FbBat.h"

#include <utility>

#include "app/common/gArmature.h"
#include "app/common/scheduleTime.h"
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batContorl.h"
#include "app/control/newGuide.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/views/dungeon/Component1Baoku.h"
#include "app/views/dungeon/ComponentFb.h"
#include "app/views/dungeon/ComponentFubenPanle.h"
#include "app/views/dungeon/batWndContorl.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

/// Up to this floor the simplified display keeps the skill clips.
constexpr Int kLastFloorWithClips = 15;

}  // namespace

void B_FbBat::initWnd() {
    // Has to come first, as figures_ is null until then and setModelbat already uses it.
    findFigures();
    onPress("btnMsg", [this] { setPage("c4", 1 - page("c4")); });
    onPress("btnLevUp", [this] { app.g_panleMgr->showWndPanle<Component1Baoku>(); });
    onPress("batBoss", &B_FbBat::touchBossBat);
    onPress("btnBg", &B_FbBat::closeSubPanel);
    onPress("closeBtnD", [this] { app.g_WndMgr->openWnd<ComponentFubenPanle>(); });
    onPress("checkBtn1", &B_FbBat::toggleAutoBossbat);
    onPress("btnGet", &B_FbBat::claimTreasury);
    onPress("btnFuben", [this] { app.g_panleMgr->showWndPanle<ComponentFb>(); });
    onPress("btnRank", [this] { app.g_WndMgr->showWnd(wnd::kRankList); });
    onPress("btnSet", &B_FbBat::openSettings);
    onPress("btnzli", &B_FbBat::toggleModelbat);

    setModelbat();
    app.g_batWndContorl->drawOn(*this);
    app.g_batContorl->initGameMsg();
    battleJustStarted_ = true;
}

void B_FbBat::openWnd(std::optional<Int> dungeon) {
    showMpStatusText(false);
    fbIndex_ = dungeon.value_or(app.player->dungeon());
    initWndMsg();
    setAutoBossbat();
    app.g_newGuide->isGuideContorlWnd(kId);
    app.g_batContorl->resume();
    // Passes false on the first opening after the build and true on later ones; the exchange
    // clears the flag as it reads it.
    app.g_roleMsg->sendBaseAttMsg(!std::exchange(battleJustStarted_, false));
}

void B_FbBat::initWndMsg() {
    app.treasury->reload();
    textBaoKu();
    // The dungeon is read when the timer fires, so a sync goes by the fbIndex_ of that moment.
    scheduleTime::scheduleForever(figures_->textBaoKu, Treasury::kSyncSeconds,
                                  guard([this] { app.treasury->sync(fbIndex_); }));
}

void B_FbBat::touchBossBat() {
    if (!app.g_batContorl->canChallengeLeader()) return toast("目前还不能打boss");
    app.g_batContorl->startBossbat();
}

void B_FbBat::claimTreasury() {
    app.g_gArmature->showArmatureByNums("FateSellAnimation", figures_->textBaoKu, {.position = {36, 10}, .speed = 1.5});
    playSound(sound::kSuccess);
    // A value from claim is the number of seconds still to wait; without one there is nothing to
    // report.
    if (const auto wait = app.treasury->claim()) toast(concat("领取太频繁了，", *wait, "秒以后再来领取...."));
}

void B_FbBat::openSettings() {
    app.g_WndMgr->touchMainBtn2(Tab::mainMenu);
    app.g_panleMgr->showWndPanle("ComponentSet", 1);
}

void B_FbBat::closeSubPanel() {
    if (Panel* shown = app.g_panleMgr->getPannelwd(app.g_panleMgr->panleID())) shown->close();
}

void B_FbBat::toggleModelbat() {
    // Any stored value other than 1 counts as off, so a press turns it into 1.
    const bool on = kModelbat.in(app.store) != 1;
    app.store.setInteger(kModelbat.key, on);
    toast(on ? "开启" : "取消");
    // Reads the mode back from the store, so it must follow the write above.
    setModelbat();
    app.g_batWndContorl->redraw();
}

void B_FbBat::setModelbat() const {
    const bool on = kModelbat.in(app.store) == 1;
    setPage("c6", on);
    figures_->roleItem.setPage("c4", on);
    // On floor 15 the stored kBatEffct stays as it was; from floor 16 on it is overwritten with
    // the mode, 1 or 0.
    if (app.player->floor() > kLastFloorWithClips) app.store.setInteger(kBatEffct.key, on);
}

void B_FbBat::setAutoBossbat() const {
    figures_->checkBtn1.setSelected(app.g_batContorl->challengesByItself());
}

void B_FbBat::toggleAutoBossbat() {
    // Negates the state in effect, which the box shows, and not the bare stored value.
    const bool on = !app.g_batContorl->challengesByItself();
    app.store.setInteger(kAutoBossbat.key, on);
    toast(on ? "自动挑战开启" : "取消");
    figures_->checkBtn1.setSelected(on);
}

}  // namespace lair
