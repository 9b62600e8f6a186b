/*
 * Carries the server's talent answers into the stored talents, the values derived from them and
 * the talent window. Stored data changes first, and the window and the attributes are refreshed
 * from it afterwards. A reset or a re-roll can touch every talent and so reloads all attributes,
 * whereas a raised talent reloads one. Another player's talents go to g_playerMsg.
 */
#include "app/serverContorl/TalentAnswers.h"

#include "app/common/cfgMsg.h"
#include "app/control/mathConTrol.h"
#include "app/control/tianfuConTrol.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/gData/tbMsg/tianfuMsg.h"
#include "app/views/role/tuanfuPanle.h"
#include "cfg/tianfu_D.h"
#include "proto/response_getTianfuMsg.h"
#include "public/define/RequestCodes.h"
#include "public/define/ServerKeys.h"

namespace lair {
namespace {

void redrawPoints(tuanfuPanle& tree) {
    tree.showDecPanle();
    tree.setFreeTFNum();
    tree.reloadListShow();
}

}  // namespace

TalentAnswers::TalentAnswers(App& context) : Answers(context) {
    on(&TalentAnswers::response_getTianfuMsg);
}

void TalentAnswers::response_getTianfuMsg(const proto::response_getTianfuMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case TalentAnswer::all: return app.g_tianfuMsg->setTianfuTbMsgAll(answer.tianfuInfo);
        case TalentAnswer::training: return training();
        case TalentAnswer::reset: return reset();
        case TalentAnswer::raised: return raised(answer);
        case TalentAnswer::rerolled: return rerolled(answer);
        case kOtherPlayer: return app.g_playerMsg->saveGetUserIDMsg5(answer);
    }
}

void TalentAnswers::training() {
    auto* tree = window<tuanfuPanle>();
    if (!tree) return;
    tree->showDecPanle();
    tree->setFreeTFNum();
    // The answer is not read for the talent in training: its id comes from the player's
    // curTianfuID, which must already be current when this runs.
    tree->setListItemOne(app.player->value(otherDBMsgID::curTianfuID));
    app.g_tianfuConTrol->reloadTbTfValue();
}

void TalentAnswers::reset() {
    toast("天赋点数重置");
    // The store reloads itself, as a reset takes no rows from the answer. It has to come before
    // the redraw and both recalculations.
    app.g_tianfuMsg->reloadTianfuTbMsgAll();
    if (auto* tree = window<tuanfuPanle>()) redrawPoints(*tree);
    app.g_tianfuConTrol->reloadTbTfValue();
    app.g_mathConTrol->changAttReloadMsgAll();
}

void TalentAnswers::raised(const proto::response_getTianfuMsg& answer) {
    toast("天赋加点");
    for (const auto& [position, talent] : fromWire(answer.tianfuInfo)) {
        app.g_tianfuMsg->setTianfuTbMsg(talent);
        if (auto* tree = window<tuanfuPanle>()) {
            redrawPoints(*tree);
            tree->showListItemEff(position);
        }
    }
    // Looked up after the loop, so that it finds the talent as just stored. When there is none,
    // both reloads are skipped and the sound still plays.
    if (const talentInfo* last = app.g_tianfuMsg->getTianfuTbMsg(lastId(answer.tianfuInfo))) {
        app.g_tianfuConTrol->reloadTbTfValue();
        app.g_mathConTrol->changAttReloadMsg(app.g_cfgMsg->rowOrBlank<cfg::tianfu_D>(last->cfgID).attID);
    }
    playSound(sound::kSuccess);
}

void TalentAnswers::rerolled(const proto::response_getTianfuMsg& answer) {
    app.g_tianfuMsg->setTianfuTbMsgAll(answer.tianfuInfo);
    app.g_mathConTrol->changAttReloadMsgAll();
    if (auto* tree = window<tuanfuPanle>()) tree->openWnd();
    toast("改命完毕");
}

}  // namespace lair
