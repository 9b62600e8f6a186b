/*
 * Keeps the coin total in two places: as a number in the battle record, which `coins` reads, and
 * as text in the player's records. `deposit` writes both and refreshes the view, while `reload`
 * copies the text back over the number. Kills are also counted for `sync`, and a second stored
 * total travels with each claim.
 */
#include "app/control/bat/Treasury.h"

#include "app/common/ServerClock.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/batMath.h"
#include "app/control/bat/batTbMsg.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/msg/svSendMsgControl.h"

namespace lair {

using otherStrDBMsgID::baokuValue1;
using otherStrDBMsgID::baokuValue2;

const BigNum& Treasury::coins() const {
    return app.g_batTbMsg->getFbBatMsg().BaokuResMath;
}

void Treasury::reload() {
    app.g_batTbMsg->getFbBatMsg().BaokuResMath = app.g_baseMsg->getOtherStr(baokuValue1).value_or("0");
    countResD_ = 0;
}

void Treasury::baokuAddRes() {
    // The test looks at the total before the gain, so the last kill may carry it past the maximum.
    if (MaxBigInt(coins(), app.g_mathConTrol->bkMaxValue())) return;
    const Int gain = app.g_batMath->mathFbBatEnemyRes();
    ++countResD_;
    const BigNum check = app.g_baseMsg->getOtherStr(baokuValue2).value_or("0");
    const BigNum checkGain = byBigInt(gain, formulas::kCheckFactor, true);
    app.g_baseMsg->setOtherStrByID(baokuValue2, addBigInt(check, checkGain).text());
    deposit(gain);
}

void Treasury::sync(Int dungeon) {
    // The count falls to zero as the request is made, without waiting for an answer.
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::syncTreasury, dungeon, std::exchange(countResD_, 0));
}

std::optional<Int> Treasury::claim() {
    const Int now = app.serverClock->g_getCursvTime();
    // After a claim at 1000, one at 1010 returns 25 - 10 = 15, and one at 1025 is sent. The first
    // claim finds `getTime_` empty and passes.
    if (getTime_ && now - *getTime_ < kSecondsBetweenClaims) return kSecondsBetweenClaims - (now - *getTime_);
    getTime_ = now;
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::claimTreasury, {}, {},
                                             app.g_baseMsg->getOtherStr(baokuValue1),
                                             app.g_baseMsg->getOtherStr(baokuValue2).value_or("0"));
    return std::nullopt;
}

void Treasury::getOff(Int dungeon) const {
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::offlineGains, dungeon);
}

void Treasury::addOfflineGains(const BigNum& gains) {
    // These coins are no kill, so neither `countResD_` nor `baokuValue2` moves.
    deposit(gains);
}

void Treasury::deposit(const BigNum& amount) {
    BigNum& held = app.g_batTbMsg->getFbBatMsg().BaokuResMath;
    held = addBigInt(held, amount);
    app.g_baseMsg->setOtherStrByID(baokuValue1, held.text());
    app.battleView->textBaoKu();
}

}  // namespace lair
