// The role's levels, evolutions and rebirths. None of them takes back what the role has reached.

#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "player/formulas/Growth.h"
#include "player/formulas/Role.h"
#include "proto/request_getRoleMsg.h"
#include "proto/response_getRoleMsg.h"
#include "public/define/RoleAttMsg.h"

namespace lair::devserver {
namespace {

// Moves the role up by level, evolution or rebirth, each written to its own entry of the role's
// attributes. The three depend on one another: evolution sets the highest level, and evolving or
// being reborn demands a certain level in turn. Every handler checks its limit first, then
// charges, then writes, because the price formulas read the player as it stands before the step.
constexpr Int kLongestStep = 50;

/// A step that would pass a limit ends at it, and costs only the levels gained.
void levelUp(Call& call, const proto::request_getRoleMsg& request) {
    Player& player = call.player;
    const Int wanted = request.id.value_or(0);
    require(wanted >= 1 && wanted <= kLongestStep, "参数错误");
    // With level 98, 10 wanted and a limit of 100, highest is 100 and at most 2 levels are gained.
    const Int highest = std::min(player.level() + wanted, formulas::maxLevel(player.evolution()));
    require(player.level() < highest, "等级已达上限，请先进化");
    // The loop below makes this same check first, so passing it here means at least one level is
    // gained.
    refuseIf(formulas::levelUpObjection(player, player.level()));

    Int level = player.level();
    while (level < highest && !formulas::levelUpObjection(player, level)) ++level;
    const Int gained = level - player.level();
    // Must come before the new level is stored, since the formula counts the gained levels from
    // the player's present one.
    call.charge(g_resCfgId::coin, formulas::levelUpCoins({player, call.tables}, gained));
    player.roleTbMsg[RoleAttMsg::level] = level;
    record(call, Deed::levelGained, gained);
    // Here status carries the number of levels gained, not Status::ok.
    call.answer(proto::response_getRoleMsg{.status = gained, .nType = RoleAnswer::levelledUp});
}

void evolve(Call& call, const proto::request_getRoleMsg&) {
    Player& player = call.player;
    require(player.evolution() < formulas::maxEvolution(player), "进化已达上限，请先转生");
    // The role must have reached the highest level of its present evolution before it may enter
    // the next.
    refuseIf(formulas::levelObjection(player, formulas::maxLevel(player.evolution())));
    call.charge(GoodsId::evolutionMaterial, formulas::evolutionMaterials(player));
    player.roleTbMsg[RoleAttMsg::jinhua] = player.evolution() + 1;
    call.answer(proto::response_getRoleMsg{.status = Status::ok, .nType = RoleAnswer::evolved});
}

void beReborn(Call& call, const proto::request_getRoleMsg&) {
    Player& player = call.player;
    require(player.rebirths() < g_MAXZhuanShenglev, "转生已达上限");
    refuseIf(formulas::levelObjection(player, formulas::levelForRebirth(player)));
    call.charge(GoodsId::rebirthMaterial, formulas::rebirthMaterials(player));
    player.roleTbMsg[RoleAttMsg::zhuansheng] = player.rebirths() + 1;
    call.answer(proto::response_getRoleMsg{.status = Status::ok, .nType = RoleAnswer::reborn});
}

}  // namespace

void addRoleGrowth(Features& features) {
    features.on(RoleRequest::levelUp, levelUp);
    features.on(RoleRequest::evolve, evolve);
    features.on(RoleRequest::rebirth, beReborn);
}

}  // namespace lair::devserver
