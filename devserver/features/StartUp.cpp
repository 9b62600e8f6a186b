// Whole sets of records: a player's own after the login, and an opponent's before an island duel.

#include "devserver/Feature.h"
#include "proto/request_geTujianMsg.h"
#include "proto/request_getBagMsg.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/request_getChengjiuMsg.h"
#include "proto/request_getEquMsg.h"
#include "proto/request_getInitMsg.h"
#include "proto/request_getPetMsg.h"
#include "proto/request_getRoleMsg.h"
#include "proto/request_getRoleSkillMsg.h"
#include "proto/request_getTianfuMsg.h"
#include "proto/request_getqianDaoMsg.h"
#include "proto/request_lyuInfo.h"
#include "proto/request_newGuide.h"
#include "proto/request_taskInfo.h"
#include "proto/response_geTujianMsg.h"
#include "proto/response_getBagMsg.h"
#include "proto/response_getBaozangMsg.h"
#include "proto/response_getChengjiuMsg.h"
#include "proto/response_getEquMsg.h"
#include "proto/response_getInitMsg.h"
#include "proto/response_getPetMsg.h"
#include "proto/response_getRoleMsg.h"
#include "proto/response_getRoleSkillMsg.h"
#include "proto/response_getTianfuMsg.h"
#include "proto/response_getqianDaoMsg.h"
#include "proto/response_lyuInfo.h"
#include "proto/response_newGuide.h"
#include "proto/response_taskInfo.h"

namespace lair::devserver {
namespace {

/// Whose records a request is after, and the codes that tell the client so.
struct Owner {
    // A reference, not a copy: it points into the call or the account store and must not outlive
    // them.
    const Player& player;
    Int status = Status::ok;
    Int nType = 0;
};

// A request without an id is looked up as id 0. The message belongs to a lookup that finds no
// account.
const Account& accountOf(const Call& call, std::optional<Int> userId) {
    return existing(findIn(call.accounts(), userId.value_or(0)), "玩家不存在");
}

// Every nType but kOtherPlayer yields the caller's own records, and the request's id is then not
// read. For another player the status carries that player's id in place of Status::ok: the records
// of player 57 go out with status 57 and nType kOtherPlayer. Handlers unpack the result and copy
// both codes into their answers.
Owner ownerOf(const Call& call, const auto& request) {
    if (request.nType != kOtherPlayer) return {call.player};
    const Account& other = accountOf(call, request.id);
    return {other.player, other.id, kOtherPlayer};
}

// Does without ownerOf(), because this message has codes of its own for the two cases and names
// the player in userID. That id is read only when nType asks for another player.
void initialData(Call& call, const proto::request_getInitMsg& request) {
    const bool own = request.nType != InitRequest::otherPlayer;
    const Account& account = own ? call.account : accountOf(call, request.userID);
    const Player& player = account.player;
    // szerror is no error here: it carries the other player's nickname and stays unset for the
    // caller's own records.
    call.answer(proto::response_getInitMsg{.status = own ? InitAnswer::own : InitAnswer::otherPlayer,
                                           .szerror = own ? std::nullopt : std::optional(account.nickname),
                                           .nTime = call.now,
                                           .tbResValue = toWire(player.resources, &proto::resinfo::number),
                                           .thOtherMsg = toWire(player.values, &proto::intTable::value),
                                           .tbInteger = toWire(player.lists, &proto::tbInteger::value),
                                           .thOtherStrMsg = toWire(player.strings, &proto::intTable_Str::value),
                                           .userID = account.id});
}

void role(Call& call, const proto::request_getRoleMsg& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    std::vector<Int> worn;
    // Slots count from 1, so the first entry is slot 1. Each slot gets an entry, whatever it
    // holds, which lets a position in the list stand for a slot.
    for (Int slot = 1; slot <= kWornSlots; ++slot) worn.push_back(player.tbZbID[slot]);
    call.answer(proto::response_getRoleMsg{.status = status,
                                           .nType = nType,
                                           .RoleAttInfo = toWire(player.roleTbMsg, &proto::intTable_Str::value),
                                           .BaseInfo = toWire(player.roleBaseInfoTbMsg, &proto::intTable::value),
                                           .tbZbID = worn});
}

// Fills only the part that nType names, leaves the others unset, and echoes nType so that the
// client can tell which one it got. There is no case for another player: the bag is the caller's
// own.
void bag(Call& call, const proto::request_getBagMsg& request) {
    const Player& player = call.player;
    const auto stock = [](const Keyed<Int>& counts) { return toWire(counts, &proto::goodsinfo::number); };
    proto::response_getBagMsg answer{.status = Status::ok, .nType = request.nType};
    if (request.nType == BagRequest::goods) answer.tbGoodsInfo = stock(player.goodsTbMsg);
    if (request.nType == BagRequest::runes) answer.tbRuneInfo = stock(player.runeTbMsg);
    if (request.nType == BagRequest::skillBooks) answer.tbPetSkillInfo = stock(player.petSkillTbMsg);
    if (request.nType == BagRequest::equipment) {
        // Emplaced before the loop, so that a player with nothing unworn gets an empty list rather
        // than an unset field.
        auto& unworn = answer.euqInfos.emplace();
        for (const auto& [id, piece] : player.equipment) {
            // Only the id goes out, as the key and in both fields: an unworn piece 7 becomes
            // unworn[7] = {7, 7}.
            if (!piece.worn()) unworn[id] = {id, id};
        }
    }
    call.answer(answer);
}

void pets(Call& call, const proto::request_getPetMsg& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    call.answer(proto::response_getPetMsg{.status = status, .nType = nType, .tbPetInfo = toWire(player.pets)});
}

// Sends the records of worn and unworn pieces alike, where bag() lists just the ids of the unworn
// ones.
void equipment(Call& call, const proto::request_getEquMsg& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    call.answer(proto::response_getEquMsg{.status = status, .nType = nType, .tbEquInfo = toWire(player.equipment)});
}

// The answer is filled by position, here and in the handlers below that name no fields, so the
// order must match the message's declaration: status, nType, records.
void talents(Call& call, const proto::request_getTianfuMsg& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    call.answer(proto::response_getTianfuMsg{status, nType, toWire(player.talents)});
}

void roleSkills(Call& call, const proto::request_getRoleSkillMsg& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    call.answer(proto::response_getRoleSkillMsg{status, nType, toWire(player.skillLevels, &proto::skillSlotInfo::lev)});
}

void spiritDomain(Call& call, const proto::request_lyuInfo& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    call.answer(proto::response_lyuInfo{status, nType, toWire(player.spiritSlots)});
}

void collection(Call& call, const proto::request_geTujianMsg& request) {
    const auto [player, status, nType] = ownerOf(call, request);
    call.answer(proto::response_geTujianMsg{status, nType, toWire(player.collection)});
}

// Ignores the request's content, since there is one set to send and it is the caller's own. The
// same holds for the handlers that follow.
void achievements(Call& call, const proto::request_getChengjiuMsg&) {
    call.answer(proto::response_getChengjiuMsg{Status::ok, AchievementAnswer::all, toWire(call.player.achievements)});
}

void counters(Call& call, const proto::request_taskInfo&) {
    const proto::taskStatisticsBlob all{toWire(call.player.counters, &proto::taskStatisticsInfo::num)};
    call.answer(
        proto::response_taskInfo{.itype = TaskAnswer::all, .taskStatisticsInfo = all, .taskBlob = proto::taskBlob{}});
}

void signInDays(Call& call, const proto::request_getqianDaoMsg&) {
    call.answer(proto::response_getqianDaoMsg{Status::ok, SignInAnswer::all, toWire(call.player.signInDays)});
}

void treasures(Call& call, const proto::request_getBaozangMsg&) {
    call.answer(proto::response_getBaozangMsg{
        .status = Status::ok, .nType = TreasureAnswer::all, .baozInfo = toWire(call.player.treasures)});
}

void guide(Call& call, const proto::request_newGuide&) {
    call.answer(proto::response_newGuide{.status = Status::ok,
                                         .newGuideInfo = toWire(call.account.guide, &proto::guideStatusInfo::status)});
}

// Registers one handler under two codes; ownerOf() in the handler then finds out from nType which
// of the two was asked. Request is deduced from the handler, so both codes belong to that
// handler's message.
template <class Request>
void onEitherPlayer(Features& features, std::optional<Int> ownCode, Features::Handler<Request> handler) {
    features.on(ownCode, handler);
    features.on(kOtherPlayer, handler);
}

}  // namespace

// Other features register further codes for some of these messages, such as the talents for
// request_getTianfuMsg and the treasures for request_getBaozangMsg. The code given here is what
// brings a request to these handlers, which only read.
void addStartUp(Features& features) {
    features.on(kNoCode, initialData);
    features.on(InitRequest::otherPlayer, initialData);
    onEitherPlayer(features, kNoCode, role);
    onEitherPlayer(features, kNoCode, pets);
    onEitherPlayer(features, kNoCode, equipment);
    onEitherPlayer(features, kNoCode, talents);
    onEitherPlayer(features, kNoCode, roleSkills);
    onEitherPlayer(features, SpiritRequest::all, spiritDomain);
    onEitherPlayer(features, CollectionRequest::all, collection);
    // A new code needs a branch in bag() as well; without one the answer would carry only status
    // and nType.
    for (const Int code : {BagRequest::equipment, BagRequest::goods, BagRequest::runes, BagRequest::skillBooks}) {
        features.on(code, bag);
    }
    features.on(AchievementRequest::all, achievements);
    features.on(kNoCode, counters);
    features.on(SignInRequest::all, signInDays);
    features.on(TreasureRequest::all, treasures);
    features.on(kNoCode, guide);
}

}  // namespace lair::devserver
