/*
 * Applies the server's answers about role skills to the stored data, then to the skill window if
 * there is one. The constructor registers a single handler, which picks the work by nType. A full
 * list replaces the stored skills, a raised level is stored, recalculated and redrawn, and the
 * other two events only give feedback on screen. Another player's skills go to g_playerMsg and
 * leave the role's own untouched.
 */
#include "app/serverContorl/RoleSkillAnswers.h"

#include "app/common/cfgMsg.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/gData/tbMsg/roleSkillMsg.h"
#include "app/views/role/SkillPanle.h"
#include "cfg/roleSkill_D.h"
#include "proto/response_getRoleSkillMsg.h"
#include "public/define/RequestCodes.h"

namespace lair {

RoleSkillAnswers::RoleSkillAnswers(App& context) : Answers(context) {
    on(&RoleSkillAnswers::response_getRoleSkillMsg);
}

void RoleSkillAnswers::response_getRoleSkillMsg(const proto::response_getRoleSkillMsg& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case RoleSkillAnswer::all: return app.g_roleSkillMsg->setroleSkillTbMsgAll(answer.roleSkillInfo);
        case RoleSkillAnswer::comprehensionRaised: return comprehensionRaised();
        case RoleSkillAnswer::levelledUp: return levelledUp(answer);
        case RoleSkillAnswer::knowledgeCollected: return knowledgeCollected();
        case kOtherPlayer: return app.g_playerMsg->saveGetUserIDMsg6(answer);
    }
}

void RoleSkillAnswers::comprehensionRaised() {
    toast("等级+1");
    if (auto* screen = window<SkillPanle>()) screen->initTextPanle();
}

void RoleSkillAnswers::levelledUp(const proto::response_getRoleSkillMsg& answer) {
    // All levels are stored before the attribute reload and the redraw, so neither runs against
    // the old ones.
    for (const auto& [index, level] : fromWire(answer.roleSkillInfo))
        app.g_roleSkillMsg->setroleSkillTbMsg(index, level);
    toast("等级+1");
    // An index of 0 or below skips the attribute reload, but the redraw and the sound still
    // follow.
    if (const Int index = lastId(answer.roleSkillInfo); index > 0) {
        const auto& skill = app.g_cfgMsg->rowOrBlank<cfg::roleSkill_D>(app.g_roleSkillMsg->skillId(index));
        app.g_mathConTrol->changAttReloadMsg(skill.attID);
    }
    if (auto* screen = window<SkillPanle>()) {
        for (const auto& [index, level] : fromWire(answer.roleSkillInfo)) screen->setListItem(index);
    }
    playSound(sound::kSuccess);
}

void RoleSkillAnswers::knowledgeCollected() {
    if (auto* screen = window<SkillPanle>()) screen->setBar2();
    playSound(sound::kGain);
}

}  // namespace lair
