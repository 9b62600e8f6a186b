/*
 * Acts on the battle messages by their nType: it refreshes the treasury's screens if they exist,
 * enters a dungeon, restarts the battle's data after a win or offers the offline gains. The gains
 * are the one case that waits for the player, since they are added from the dialog's callback.
 */
#include "app/serverContorl/BattleAnswers.h"

#include "app/common/cfgMsg.h"
#include "app/control/bat/Treasury.h"
#include "app/control/bat/batContorl.h"
#include "app/views/dungeon/Component1Baoku.h"
#include "app/views/dungeon/ComponentFubenPanle.h"
#include "app/views/dungeon/batWndContorl.h"
#include "app/views/panle/quedingItem.h"
#include "cfg/map_D.h"
#include "proto/response_geBatMsg.h"

namespace lair {

BattleAnswers::BattleAnswers(App& context) : Answers(context) {
    on(&BattleAnswers::response_geBatMsg);
}

void BattleAnswers::response_geBatMsg(const proto::response_geBatMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case BattleAnswer::treasuryClaimed: return treasuryClaimed();
        case BattleAnswer::treasuryRaised: return treasuryRaised();
        // The amount stays text all the way to the treasury. A missing one becomes "0", and the
        // dialog still opens.
        case BattleAnswer::offlineGains: return offlineGains(answer.strValue.value_or("0"));
        case BattleAnswer::dungeonEntered: return dungeonEntered(answer.value.value_or(0));
        case BattleAnswer::won: return app.g_batContorl->initGameMsg();
    }
}

void BattleAnswers::treasuryClaimed() {
    if (auto* choice = app.g_WndMgr->getWnd<ComponentFubenPanle>()) choice->showDecPanle();
}

void BattleAnswers::treasuryRaised() {
    toast("宝库等级+1");
    if (auto* panel = app.g_panleMgr->getPannelwd<Component1Baoku>()) panel->setPanle();
    playSound(sound::kSuccess);
}

void BattleAnswers::offlineGains(const std::string& coins) {
    app.g_quedingItem->openWnd({.dec = "离线期间防御玩家来袭，宝库获得金币" + coins,
                                .qdFunc = [this, coins] { app.treasury->addOfflineGains(coins); },
                                .text1 = "确定"});
}

void BattleAnswers::dungeonEntered(Int dungeon) {
    app.g_batWndContorl->gotoFuben(dungeon);
    toast("进入" + app.g_cfgMsg->rowOrBlank<cfg::map_D>(dungeon).name);
}

}  // namespace lair
