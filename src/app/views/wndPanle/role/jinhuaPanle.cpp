/*
 * Shows the material and level that the next evolution needs, along with the current stage, and
 * sends the request when both are met. The material check is shared by the drawing and the button,
 * while the level is checked only on the press.
 */
#include "app/views/wndPanle/role/jinhuaPanle.h"

#include "app/common/cfgMsg.h"
#include "app/control/baseConTrol.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/roleAttConTrol.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/role/B_Role.h"
#include "cfg/roleJinJieLev_D.h"
#include "player/formulas/Growth.h"
#include "public/text/Concat.h"

namespace lair {

void jinhuaPanle::openWnd() {
    child("textCailiao1").setText(concat(app.g_mathConTrol->mathJHNeedClNum()));
    child("textHeld").setText(concat(valueIn(app.player->goodsTbMsg, GoodsId::evolutionMaterial)));
    setPage("c1", !hasMaterial());
    onPress("btn1", &jinhuaPanle::evolve);

    // Emptied first, because a role that has not evolved skips the block below and would otherwise
    // keep the name drawn earlier.
    child("TextcurJHLevName").setText("");
    if (const Int evolution = app.player->evolution(); evolution >= 1) {
        const auto& stage = app.g_cfgMsg->rowOrBlank<cfg::roleJinJieLev_D>(evolution);
        showAttribute(app, child("TextcurJHLev"));
        // Stages whose nType lies above kTopQuality take the colour of the top quality.
        setQualityText(child("TextcurJHLevName"), "| " + stage.name, std::min(stage.nType, kTopQuality));
    }
    child("textMaxJHLev").setText(concat("进化 ", app.g_roleAttConTrol->getRoleMaxJinHua()));
    child("texteed").setText(concat("等级达到", app.g_roleAttConTrol->getMaxLev(), "级"));
}

bool jinhuaPanle::hasMaterial() const {
    const Int needed = app.g_mathConTrol->mathJHNeedClNum();
    return app.g_baseConTrol->GoodsEnough(GoodsId::evolutionMaterial, needed, /*silent=*/true);
}

void jinhuaPanle::evolve() {
    // Missing material ends the press without a toast, and before the level is looked at, so a
    // player who lacks both gets no message about the level.
    if (!hasMaterial()) return;
    if (const auto objection = formulas::levelObjection(*app.player, app.g_roleAttConTrol->getMaxLev())) {
        return toast(*objection, {.testIndex = -1});
    }
    app.g_svSendMsgControl->request_getRoleMsg(RoleRequest::evolve);
}

}  // namespace lair
