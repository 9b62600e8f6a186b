/*
 * Serves two features that share one message: treasures, which arrive in baozInfo, and recast
 * offers, which arrive in congzhuInfo. Each has its own store and its own panel, and the message
 * type decides which pair is used. Data is stored before a panel is opened or redrawn, and it is
 * stored even when that panel does not exist.
 */
#include "app/serverContorl/TreasureAnswers.h"

#include "app/gData/tbMsg/baozangInfoMsg.h"
#include "app/gData/tbMsg/congzhuInfoMsg.h"
#include "app/views/wndPanle/rewards/ComponentBaozang.h"
#include "app/views/wndPanle/role/Componentchongzhu.h"
#include "proto/response_getBaozangMsg.h"

namespace lair {

TreasureAnswers::TreasureAnswers(App& context) : Answers(context) {
    on(&TreasureAnswers::response_getBaozangMsg);
}

void TreasureAnswers::response_getBaozangMsg(const proto::response_getBaozangMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case TreasureAnswer::all: return app.g_baozangInfoMsg->setBzInfoTbMsgAll(answer.baozInfo);
        case TreasureAnswer::doubled: return doubled(answer);
        case TreasureAnswer::collected: return collected(answer);
        case TreasureAnswer::recastOffers: return offersArrived(answer);
        // This answer changes no store; it only carries the role id for the animation, with 0
        // standing for a missing value.
        case TreasureAnswer::recast: return recastDone(answer.value.value_or(0));
        case TreasureAnswer::recastOffersRefreshed: return offersRefreshed(answer);
    }
}

void TreasureAnswers::doubled(const proto::response_getBaozangMsg& answer) {
    store(answer);
    if (auto* treasures = panel<ComponentBaozang>()) treasures->openWnd();
    toast("双倍宝藏");
}

void TreasureAnswers::collected(const proto::response_getBaozangMsg& answer) {
    store(answer);
    toast("探索完毕");
    if (auto* treasures = panel<ComponentBaozang>()) treasures->openWnd(true);
}

void TreasureAnswers::offersArrived(const proto::response_getBaozangMsg& answer) {
    app.g_congzhuInfoMsg->setBzInfoTbMsgAll(answer.congzhuInfo);
    // The panel decides how to show a first set of offers, whereas a refresh, further down, just
    // redraws its list.
    if (auto* recast = panel<Componentchongzhu>()) recast->offersArrived();
}

void TreasureAnswers::recastDone(Int roleId) {
    if (auto* recast = panel<Componentchongzhu>()) recast->showAnima(roleId);
}

void TreasureAnswers::offersRefreshed(const proto::response_getBaozangMsg& answer) {
    app.g_congzhuInfoMsg->setBzInfoTbMsgAll(answer.congzhuInfo);
    toast("刷新完毕");
    if (auto* recast = panel<Componentchongzhu>()) recast->setList();
}

// Replaces only the treasures named in the answer, unlike the full list, which goes through
// setBzInfoTbMsgAll.
void TreasureAnswers::store(const proto::response_getBaozangMsg& answer) {
    for (const auto& [id, treasure] : fromWire(answer.baozInfo)) app.g_baozangInfoMsg->setBzInfoTbMsg(treasure);
}

}  // namespace lair
