// The recast: nine roles on offer, of which herbs buy one by chance.

#include "cfg/role_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "player/formulas/Growth.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/response_getBaozangMsg.h"

namespace lair::devserver {
namespace {

// Handles three treasure requests around a stored set of role offers: show them, redraw them for
// diamonds, or spend herbs to become one of them. Showing draws a set if the player has none, and
// recasting refuses when none is stored, so offers must be shown or refreshed first. A recast
// leaves the set as it is, and the next one picks from the same offers.
constexpr Int kVariantPercent = 15;

/// A role that is offered twice is a variant both times or neither, since the client is told only which role it won.
void drawOffers(Call& call) {
    std::vector<recastInfo> roles;
    for (const auto& role : call.tables.getCfgMsg<cfg::role_D>()) {
        // Roles with another openType, or needing more rebirths than the player has, never reach
        // the pool.
        if (role.openType != 0 || role.openTypeValue > call.player.rebirths()) continue;
        roles.push_back({.cfgID = role.key, .bianyi = call.random.between(1, 100) <= kVariantPercent});
    }
    // Picks take nothing out of the pool, so one role can fill several positions. Writing by
    // position replaces the earlier offers without a clear.
    for (Int position = 1; position <= formulas::kRecastOffers; ++position) {
        call.player.recastOffers[position] = pickOne(call.random, roles);
    }
}

void sendOffers(Call& call, Int nType) {
    std::vector<proto::recastInfo> offers;
    for (const auto& [position, offer] : call.player.recastOffers) offers.push_back(toWire(offer));
    call.answer(proto::response_getBaozangMsg{.status = Status::ok, .nType = nType, .congzhuInfo = offers});
}

void offers(Call& call, const proto::request_getBaozangMsg&) {
    if (call.player.recastOffers.empty()) drawOffers(call);
    sendOffers(call, TreasureAnswer::recastOffers);
}

void refreshOffers(Call& call, const proto::request_getBaozangMsg&) {
    call.charge(g_resCfgId::diamond, tbGameConst::chongzhuZs);
    drawOffers(call);
    sendOffers(call, TreasureAnswer::recastOffersRefreshed);
}

void recast(Call& call, const proto::request_getBaozangMsg&) {
    Player& player = call.player;
    const Int position = call.random.between(1, formulas::kRecastOffers);
    // Looked up before the charge, so a player without offers is refused before any herbs are
    // asked for.
    const recastInfo won = existing(findIn(player.recastOffers, position), "没有候选角色");
    call.charge(GoodsId::recastHerb, formulas::recastHerbs(player));
    player.roleBaseInfoTbMsg[tbRoleBaseID::BOSSID] = won.cfgID;
    player.roleBaseInfoTbMsg[tbRoleBaseID::BOSSIDBianyi] = won.bianyi;
    // Called after both base values are written, when the player already is the new role.
    collectRole(call);
    call.answer(
        proto::response_getBaozangMsg{.status = Status::ok, .nType = TreasureAnswer::recast, .value = won.cfgID});
}

}  // namespace

void addRecast(Features& features) {
    features.on(TreasureRequest::recastOffers, offers);
    features.on(TreasureRequest::refreshRecastOffers, refreshOffers);
    features.on(TreasureRequest::recast, recast);
}

}  // namespace lair::devserver
