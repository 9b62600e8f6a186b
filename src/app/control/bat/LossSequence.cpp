/*
 * Plays out a lost wave on two timers. `dropCoinLostAll` picks the looters and fixes the sum for
 * the closing message, then `takeTurn` serves one looter at each firing until the list is used up.
 * Whichever timer reaches `finish` first stops both, so one sequence restarts the battle once.
 */
#include "app/control/bat/LossSequence.h"

#include "app/common/_action.h"
#include "app/control/bat/BattleView.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batContorl.h"
#include "app/control/combat/CombatMath.h"
#include "app/msg/svSendMsgControl.h"
#include "player/Player.h"

namespace lair {

namespace {

constexpr std::size_t kMostLooters = 10;
constexpr Int kCoinsPerLooter = 5;
constexpr double kTurnSeconds = 0.2;
// Ten turns at 0.2 s need at least 9 × 0.2 = 1.8 s, so with a full list the deadline comes before
// the last turn.
constexpr double kLongestSeconds = 1.5;

}  // namespace

LossSequence::LossSequence(const Rules& context) : app(context), turns_(*app.g_Timer), deadline_(*app.g_Timer) {}

void LossSequence::dropCoinLostAll() {
    looters_ = app.g_batContorl->getAttckObjRan(kAllTargets);
    if (looters_.size() > kMostLooters) looters_.resize(kMostLooters);
    turnsTaken_ = 0;
    stolen_ = combat::tenthOf(app.treasury->coins());
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::lost, app.player->floor());
    turns_.repeat(kTurnSeconds, [this] { takeTurn(); });
    deadline_.once(kLongestSeconds, [this] { finish(); });
}

void LossSequence::takeTurn() {
    if (turnsTaken_ < looters_.size()) {
        const Int looter = looters_[turnsTaken_++];
        app.battleView->stealCoins(looter, kCoinsPerLooter);
        app.battleView->setEnemyTalk(looter, EnemyTalkStatus::Lost);
    }
    // An empty list ends here on the first turn, as 0 == 0.
    if (turnsTaken_ == looters_.size()) finish();
}

void LossSequence::finish() {
    turns_.stop();
    deadline_.stop();
    app.g_batContorl->initGameMsg();
    app.g_action->ts_vorn_antion("你被夺走了" + stolen_.text() + "金币");
}

}  // namespace lair
