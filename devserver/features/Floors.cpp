// The dungeons, and the climb from floor to floor.

#include "cfg/map_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/DungeonEvents.h"
#include "proto/request_geBatMsg.h"
#include "proto/response_geBatMsg.h"

namespace lair::devserver {
namespace {

void raiseBestFloor(Player& player, Int dungeon, Int floor) {
    if (player.bestFloor(dungeon) < floor) player.lists[tbIntegerKEy::fubenMaxLev].set(dungeon, floor, 1);
}

void standOn(Player& player, Int dungeon, Int floor) {
    player.lists[tbIntegerKEy::fubenCurLev].set(dungeon, floor, 1);
    raiseBestFloor(player, dungeon, floor);
}

/// The battle waits for the answer, so a report that is repeated or out of date gets one too.
void win(Call& call, const proto::request_geBatMsg& request) {
    const Int dungeon = call.player.dungeon();
    const Int floor = call.player.floor();
    if (request.id == floor) {
        standOn(call.player, dungeon, floor + 1);
        call.countDaily(g_TaskStatisticsType::Daily_killBoss);
        call.countLifetime(g_TaskStatisticsType::Achivement_skillBoss);
        call.countLifetime(g_TaskStatisticsType::Achivement_bat);
        record(call, Deed::leaderBeaten);
        call.raise(LeaderBeaten{dungeon, floor});
    }
    call.answer(proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::won});
}

/// A loss costs nothing: the client goes on showing the whole treasury, and a claim pays what it shows.
void lose(Call& call, const proto::request_geBatMsg&) {
    call.answer(proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::lost});
}

/// The dungeon choice goes by rebirths and the dungeon list by the role's level. Either opens the way.
bool isOpen(const Call& call, const cfg::map_D& dungeon) {
    const auto& needs = tbGameConst::mapOpenNeed;
    const bool reborn = needs.contains(dungeon.key) && call.player.bestFloor(dungeon.key) >= needs[dungeon.key];
    return call.account.gm || reborn || (dungeon.openD != -1 && call.player.level() >= dungeon.openLev);
}

void enter(Call& call, const proto::request_geBatMsg& request) {
    const cfg::map_D& dungeon = existing(call.tables.getCfgMsg<cfg::map_D>(request.id), "副本不存在");
    require(isOpen(call, dungeon), "副本未开启");
    call.player.values[otherDBMsgID::mapType] = dungeon.key;
    call.answer(
        proto::response_geBatMsg{.status = Status::ok, .nType = BattleAnswer::dungeonEntered, .value = dungeon.key});
}

/// The client takes a dungeon for open once its best floor has reached the number of rebirths it needs.
void openDungeons(Call& call, const Handled&) {
    for (Int dungeon = 1; dungeon <= tbGameConst::mapOpenNeed.size(); ++dungeon) {
        const Int need = tbGameConst::mapOpenNeed[dungeon];
        if (call.player.rebirths() >= need) raiseBestFloor(call.player, dungeon, need);
    }
}

}  // namespace

void addFloors(Features& features) {
    features.on(BattleRequest::won, win);
    features.on(BattleRequest::lost, lose);
    features.on(BattleRequest::enterDungeon, enter);
    features.ignore<proto::request_geBatMsg>(BattleRequest::roleClosed);
    features.observe(openDungeons);
}

}  // namespace lair::devserver
