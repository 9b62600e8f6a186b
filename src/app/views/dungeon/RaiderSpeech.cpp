/*
 * Draws twice from the cosmetic random source: first whether the raider speaks at all, then which
 * row of `talkwj_D` it says. The moment sets the chances and the range of rows.
 */
#include "app/views/dungeon/RaiderSpeech.h"

#include "app/common/cfgMsg.h"
#include "app/control/bat/BattleSettings.h"
#include "cfg/talkwj_D.h"
#include "platform/core/Random.h"
#include "player/Player.h"

namespace lair {
namespace {

constexpr Int kTalkativeDungeon = 1;
constexpr Int kLastTalkativeFloor = 500;

struct Lines {
    Int chances;  ///< Out of 100 and three more for each floor.
    Int firstRow;
    Int lastRow;
};

Lines linesFor(EnemyTalkStatus moment, Int floor) {
    if (moment == EnemyTalkStatus::Lost) return {20, 1, 10};
    if (moment == EnemyTalkStatus::DEAD) return {10, 500, 506};
    return {floor < 10 ? 5 : 2, 100, 123};
}

}  // namespace

std::optional<std::string_view> drawRaiderLine(const Rules& app, EnemyTalkStatus moment) {
    const Int floor = app.player->floor();
    if (kDropCoin.in(app.store) == 1 || app.player->dungeon() != kTalkativeDungeon || floor > kLastTalkativeFloor) {
        return {};
    }
    const Lines lines = linesFor(moment, floor);
    // The range grows with the floor while the chances stay. On floor 100 the draw runs from 1 to
    // 400, so a raider with 20 chances speaks one time in twenty.
    if (app.cosmeticRandom.between(1, 100 + 3 * floor) > lines.chances) return {};
    return app.g_cfgMsg->rowOrBlank<cfg::talkwj_D>(app.cosmeticRandom.between(lines.firstRow, lines.lastRow)).dec;
}

}  // namespace lair
