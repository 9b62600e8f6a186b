/*
 * Hands each role answer to one handler, chosen by nType. The cases that carry data write it to
 * g_roleMsg, and the growth cases refresh the character sheet and the matching panel if these are
 * open. Attributes that depend on the change are recomputed through reloadRoleAtt.
 */
#include "app/serverContorl/RoleAnswers.h"

#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/views/role/B_Role.h"
#include "app/views/wndPanle/role/LvUpPanle.h"
#include "app/views/wndPanle/role/jinhuaPanle.h"
#include "app/views/wndPanle/role/zhuanshengPanle.h"
#include "proto/response_getRoleMsg.h"
#include "public/define/RequestCodes.h"
#include "public/text/Concat.h"

namespace lair {

RoleAnswers::RoleAnswers(App& context) : Answers(context) {
    on(&RoleAnswers::response_getRoleMsg);
}

void RoleAnswers::response_getRoleMsg(const proto::response_getRoleMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case RoleAnswer::all: return replaceAll(answer);
        case RoleAnswer::attributes: return attributesChanged(answer);
        case RoleAnswer::baseInfo: return baseInfoChanged(answer);
        case RoleAnswer::levelledUp: return levelledUp(answer.status.value_or(0));
        case RoleAnswer::evolved: return evolved();
        case RoleAnswer::reborn: return reborn();
        case RoleAnswer::roleChanged: return roleChanged();
        case kOtherPlayer: return app.g_playerMsg->saveGetUserIDMsg2(answer);
    }
}

// Stores the attributes, the base info, the worn equipment ids and the skill ids, and draws
// nothing.
void RoleAnswers::replaceAll(const proto::response_getRoleMsg& answer) {
    storeAttributes(answer);
    app.g_roleMsg->setRoleBaseInfoTbMsg(answer.BaseInfo);
    app.g_roleMsg->setTbZbIDAll(answer.tbZbID);
    app.g_roleMsg->setTbSkillIDAll(answer.tbSkillID);
}

void RoleAnswers::attributesChanged(const proto::response_getRoleMsg& answer) {
    storeAttributes(answer);
    app.g_mathConTrol->reloadRoleAtt();
}

void RoleAnswers::baseInfoChanged(const proto::response_getRoleMsg& answer) {
    // Overwrites only the keys that were sent, unlike replaceAll, which hands over the whole
    // table.
    for (const auto& [key, value] : fromWire(answer.BaseInfo)) app.g_roleMsg->setRoleBaseInfoTbMsgOne(key, value);
    app.g_mathConTrol->reloadRoleAtt();
}

void RoleAnswers::levelledUp(Int levels) {
    toast(concat("角色等级+", levels));
    // Recomputed before the panel and the sheet are refreshed, so that they can show the
    // attributes of the new level.
    app.g_mathConTrol->reloadRoleAtt();
    if (auto* levelUp = panel<LvUpPanle>()) levelUp->openWnd();
    if (auto* sheet = window<B_Role>()) sheet->showAnnima(B_Role::Growth::levelUp);
    playSound(sound::kSuccess);
}

void RoleAnswers::evolved() {
    toast("角色进化");
    // The bar is set before the animation starts, so the sheet already shows the new stage while
    // it plays.
    if (auto* sheet = window<B_Role>()) {
        sheet->setJHBar();
        sheet->showAnnima(B_Role::Growth::evolution);
    }
    if (auto* evolution = panel<jinhuaPanle>()) evolution->openWnd();
    playSound(sound::kSuccess);
}

void RoleAnswers::reborn() {
    toast("角色转生");
    // Comes ahead of the redraws, so the sheet and the rebirth panel work with the recomputed
    // attributes.
    app.g_mathConTrol->reloadRoleAtt();
    if (auto* sheet = window<B_Role>()) {
        sheet->setZSBar();
        sheet->showAnnima(B_Role::Growth::rebirth);
    }
    if (auto* rebirth = panel<zhuanshengPanle>()) rebirth->openWnd();
    playSound(sound::kSuccess);
}

// Has no notice of its own: the redrawn sheet, the rebirth panel and the sound are what tell the
// player.
void RoleAnswers::roleChanged() {
    if (auto* sheet = window<B_Role>()) sheet->setBossPanle();
    if (auto* rebirth = panel<zhuanshengPanle>()) rebirth->openWnd();
    app.g_mathConTrol->reloadRoleAtt();
    playSound(sound::kSuccess);
}

void RoleAnswers::storeAttributes(const proto::response_getRoleMsg& answer) {
    // The record of changes is emptied before the first value is written and evaluated after the
    // last, so it covers this answer alone. Three attributes make one clearing, three writes and
    // one evaluation; clearing later would lose changes just recorded.
    app.g_roleMsg->cleanChangeAttTbMsg();
    for (const auto& [key, value] : fromWire(answer.RoleAttInfo)) app.g_roleMsg->setRoleTbMsgOne(key, value);
    app.g_roleMsg->ChangeAttTbMsg();
}

}  // namespace lair
