// The role's skills, its comprehension, and the knowledge that gathers with time.

#include "player/formulas/RoleSkills.h"

#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "player/formulas/Growth.h"
#include "proto/request_getRoleSkillMsg.h"
#include "proto/response_getRoleSkillMsg.h"

namespace lair::devserver {
namespace {

// Spends coins on comprehension and knowledge on single skills, and pays out the knowledge that
// builds up while the player waits. Collecting fills the resource that skill levels are bought
// with. Prices are worked out from the current levels, so each charge comes before its level goes
// up.
void raiseComprehension(Call& call, const proto::request_getRoleSkillMsg&) {
    call.charge(g_resCfgId::coin, formulas::comprehensionCoins({call.player, call.tables}));
    call.player.values[otherDBMsgID::curRoleSkilGWlLev] = call.player.comprehension() + 1;
    call.answer(proto::response_getRoleSkillMsg{.status = Status::ok, .nType = RoleSkillAnswer::comprehensionRaised});
}

void levelUp(Call& call, const proto::request_getRoleSkillMsg& request) {
    const formulas::Subject who{call.player, call.tables};
    const Int index = request.id.value_or(0);
    require(index >= 1 && index <= tbGameConst::SkillMaxNum, "技能不存在");
    // The level before the step; both the limit and the price below are measured against it.
    const Int level = formulas::roleSkillLevel(who, index);
    require(level < formulas::maxRoleSkillLevel(call.player), "技能等级已达上限");
    refuseIf(formulas::roleSkillObjection(who, index));

    call.charge(g_resCfgId::xueshi, formulas::knowledgeCost(who, formulas::roleSkillId(who, index), level, index));
    // Stores the new level and puts it into a map of one entry, so the answer holds just the skill
    // that changed.
    const Keyed<Int> raised{{index, ++call.player.skillLevels[index]}};
    call.answer(proto::response_getRoleSkillMsg{Status::ok, RoleSkillAnswer::levelledUp,
                                                toWire(raised, &proto::skillSlotInfo::lev)});
}

void collectKnowledge(Call& call, const proto::request_getRoleSkillMsg&) {
    const formulas::Subject who{call.player, call.tables};
    // Without a stored time the fallback is now, which makes the wait 0.
    const Int waited = call.now - call.player.value(otherDBMsgID::lastGetXSTime, call.now);
    // Time beyond the cap earns nothing and is lost, as the clock restarts from now and not from
    // where the cap was reached.
    const Int seconds = std::min(waited, formulas::maxKnowledgeSeconds(who));
    const Int knowledge = formulas::knowledgeGathered(seconds, formulas::knowledgeIncome(who));
    // A refusal here leaves the stored time alone, so the wait goes on adding up.
    require(knowledge > 0, "还没有可以领取的学识");

    call.grant(g_resCfgId::xueshi, knowledge);
    call.player.values[otherDBMsgID::lastGetXSTime] = call.now;
    record(call, Deed::knowledgeCollected);
    call.answer(proto::response_getRoleSkillMsg{.status = Status::ok, .nType = RoleSkillAnswer::knowledgeCollected});
}

}  // namespace

void addRoleSkills(Features& features) {
    features.on(RoleSkillRequest::raiseComprehension, raiseComprehension);
    features.on(RoleSkillRequest::levelUp, levelUp);
    features.on(RoleSkillRequest::collectKnowledge, collectKnowledge);
}

}  // namespace lair::devserver
