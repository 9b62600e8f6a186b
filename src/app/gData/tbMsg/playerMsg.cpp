/*
 * Gathers another player's records into `opponent_` under a three-state fetch: sending the
 * requests sets `asked`, the init answer sets `receiving`, and the collection answer sets `idle`,
 * recomputes the attributes and shows the duel window. The answers between those two are stored
 * only while receiving. Just the init and role answers are checked against `toUserID_`; the others
 * rely on arriving in the order of the requests.
 */
#include "app/gData/tbMsg/playerMsg.h"

#include "app/common/WndMgr.h"
#include "app/msg/svSendMsgControl.h"
#include "player/formulas/Recomputation.h"
#include "proto/response_geTujianMsg.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getInitMsg.h"
#include "proto/response_getPetMsg.h"
#include "proto/response_getRoleMsg.h"
#include "proto/response_getRoleSkillMsg.h"
#include "proto/response_getTianfuMsg.h"
#include "proto/spiritSlotInfo.h"

namespace lair {

void playerMsg::sendGetUserIDMsg(Int userId, Int islandId) {
    // Tested before anything is assigned, so a refused call leaves the target, the island and the
    // fetch state as they were.
    if (app.g_WndMgr->getWnd(wnd::kDuel)) return;
    toUserID_ = userId;
    dyID_ = islandId;
    fetch_ = Fetch::asked;

    svSendMsgControl& send = *app.g_svSendMsgControl;
    send.request_getInitMsg(InitRequest::otherPlayer, userId);
    send.request_getRoleMsg(kOtherPlayer, userId);
    send.request_getPetMsg(kOtherPlayer, userId);
    send.request_getEquMsg(kOtherPlayer, userId);
    send.request_getTianfuMsg(kOtherPlayer, userId);
    send.request_lyuInfo(kOtherPlayer, userId);
    send.request_getRoleSkillMsg(kOtherPlayer, userId);
    send.request_geTujianMsg(kOtherPlayer, userId);
}

void playerMsg::checkAnswerIsAbout(std::optional<Int> userId) {
    // An absent id passes. With `toUserID_` at 7, an answer about 5 sets the fetch back to
    // `asked`, and the rest of that batch is dropped until the next init answer.
    if (receiving() && userId && *userId != toUserID_) fetch_ = Fetch::asked;
}

void playerMsg::saveGetUserIDMsg1(const proto::response_getInitMsg& answer) {
    if (fetch_ == Fetch::idle) return;
    // Set before the check, because `checkAnswerIsAbout` acts only while receiving.
    fetch_ = Fetch::receiving;
    checkAnswerIsAbout(answer.userID);
    if (!receiving()) return;
    // Assigns a whole new `Player`, so nothing from an earlier opponent survives in the members
    // that later answers fill.
    opponent_ = {.resources = fromWire(answer.tbResValue),
                 .values = fromWire(answer.thOtherMsg),
                 .lists = fromWire(answer.tbInteger)};
    nickname_ = answer.szerror.value_or("");
}

void playerMsg::saveGetUserIDMsg2(const proto::response_getRoleMsg& answer) {
    // The role answer carries the user id in `status`.
    checkAnswerIsAbout(answer.status);
    if (!receiving()) return;
    for (const auto& [key, value] : fromWire(answer.RoleAttInfo)) opponent_.roleTbMsg[key] = value;
    opponent_.roleBaseInfoTbMsg = fromWire(answer.BaseInfo);
    opponent_.tbZbID = Slots(proto::entries(answer.tbZbID));
}

void playerMsg::saveGetUserIDMsg3(const proto::response_getPetMsg& answer) {
    if (receiving()) opponent_.pets = fromWire(answer.tbPetInfo);
}

void playerMsg::saveGetUserIDMsg4(const proto::response_getEquMsg& answer) {
    if (receiving()) opponent_.equipment = fromWire(answer.tbEquInfo);
}

void playerMsg::saveGetUserIDMsg5(const proto::response_getTianfuMsg& answer) {
    if (receiving()) opponent_.talents = fromWire(answer.tianfuInfo);
}

void playerMsg::setlyTbMsgAll(const WireMap<proto::spiritSlotInfo>& slots) {
    if (receiving()) opponent_.spiritSlots = fromWire(slots);
}

void playerMsg::saveGetUserIDMsg6(const proto::response_getRoleSkillMsg& answer) {
    if (receiving()) opponent_.skillLevels = fromWire(answer.roleSkillInfo);
}

void playerMsg::saveGetUserIDMsg7(const proto::response_geTujianMsg& answer) {
    if (!receiving()) return;
    opponent_.collection = fromWire(answer.tujianInfo);
    // Closing the fetch makes any further answer of this batch drop out. The attributes are
    // computed before the window is shown, so the duel opens on finished values.
    fetch_ = Fetch::idle;
    reloadRoleBaseAttMsg();
    app.g_WndMgr->showWnd(wnd::kDuel);
}

void playerMsg::reloadRoleBaseAttMsg() {
    formulas::recomputeOpponent(opponent_, ownSide(app));
}

std::optional<double> playerMsg::getPetZZ(Int id) const {
    const petInfo* pet = getpetTbMsg(id);
    return pet ? std::optional(formulas::petAptitude(side(), *pet)) : std::nullopt;
}

formulas::PetFigure playerMsg::mathPetBaseAtt(Int level, PetStat stat, double aptitude, Int petId, bool floored) const {
    const petInfo* pet = getpetTbMsg(petId);
    return pet ? formulas::petStat(side(), *pet, stat, level, aptitude, floored) : formulas::PetFigure{};
}

}  // namespace lair
