// The talent tree. A point takes effect at once, without research.

#include "player/formulas/Talents.h"

#include "cfg/tianfu_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Makers.h"
#include "player/formulas/Growth.h"
#include "proto/request_getTianfuMsg.h"
#include "proto/response_getTianfuMsg.h"

namespace lair::devserver {
namespace {

// The talent is a reference into the player's tree, so raising lev is all it takes to store the
// point, and the checks stand before that line. The answer holds just the raised talent, not the
// tree.
void addPoint(Call& call, const proto::request_getTianfuMsg& request) {
    talentInfo& talent = existing(findIn(call.player.talents, request.id.value_or(0)), "天赋不存在");
    refuseIf(formulas::talentObjection(call.player, talent.tier()));
    require(talent.lev < call.tables.rowOrBlank<cfg::tianfu_D>(talent.cfgID).maxLev, "天赋已满级");
    require(formulas::talentPointsFree({call.player, call.tables}) > 0, "天赋点不足");
    ++talent.lev;
    const Keyed<talentInfo> raised{{talent.id, talent}};
    call.answer(proto::response_getTianfuMsg{Status::ok, TalentAnswer::raised, toWire(raised)});
}

void reset(Call& call, const proto::request_getTianfuMsg&) {
    Int points = 0;
    // exchange() zeroes each level and hands back the old one, so levels 3, 0 and 2 add up to 5. A
    // sum of 0 means that there is nothing to reset, and the charge is not reached.
    for (auto& [position, talent] : call.player.talents) points += std::exchange(talent.lev, 0);
    require(points > 0, "没有可以重置的天赋点");
    call.charge(g_resCfgId::diamond, tbGameConst::tfReloadZs);
    call.answer(proto::response_getTianfuMsg{.status = Status::ok, .nType = TalentAnswer::reset});
}

void reroll(Call& call, const proto::request_getTianfuMsg&) {
    refuseIf(formulas::talentRerollObjection(call.player));
    // Taken before the count of rerolls goes up, so this reroll has no part in its own price.
    call.charge(g_resCfgId::diamond, formulas::talentRerollDiamonds(call.player));
    ++call.player.values[otherDBMsgID::tianfReloadNum];
    call.player.talents = makeTalentTree(call);
    call.answer(proto::response_getTianfuMsg{Status::ok, TalentAnswer::rerolled, toWire(call.player.talents)});
}

}  // namespace

// The plain request for the tree, which has no code, is registered with the start-up records.
void addTalents(Features& features) {
    features.on(TalentRequest::train, addPoint);
    features.on(TalentRequest::reset, reset);
    features.on(TalentRequest::reroll, reroll);
    features.ignore<proto::request_getTianfuMsg>(TalentRequest::catalogueOpened);
}

}  // namespace lair::devserver
