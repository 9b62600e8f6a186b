/*
 * Shows how a battle on a map ended and leads the player onward. `openWnd` keeps the drops and the
 * map, reveals the drops step by step and starts the quest dialogue, whose stages follow one
 * another through callbacks. `closeTouch` clears the battle data, closes the panel and then
 * announces the drops, while `closeWnd` picks the next screen from the player's progress. The
 * statistics are filled separately by `initBatMsg`, from the battle's counters.
 */
#include "app/views/leftover/battle/b_endPanle.h"

#include "app/common/ErrorReports.h"
#include "app/common/ServerClock.h"
#include "app/common/WndMgr.h"
#include "app/views/leftover/quest/b_talk.h"
#include "cfg/batReward_D.h"
#include "cfg/role_D.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"
#include "public/text/TimeText.h"

namespace lair::leftover {
namespace {

constexpr Int kDropCells = 10;
constexpr Int kResultPage = 3;
constexpr Int kLastMapWithDialogue = 20;
/// Up to this map, leaving leads to the main menu.
constexpr Int kLastBeginnerMap = 5;

namespace Stage {
constexpr Int afterBattle = 2;
constexpr Int interlude = 3;
constexpr Int ending = 4;
constexpr Int atHome = 5;
}  // namespace Stage

constexpr std::pair<Int, std::string_view> kBattleCounters[] = {
    {1, "killEnemy"}, {2, "useJZ"},     {3, "useHP"},    {4, "useMP"},           {5, "delSB"},      {6, "delEqu"},
    {7, "getEqu"},    {8, "openThing"}, {9, "allSteep"}, {10, "qiantaoLostNum"}, {11, "allShibei"},
};
// The hero's number is appended to these names: `heroBJNum` for hero 2 is read as `heroBJNum2`.
constexpr Numbered<std::string_view, 10> kHeroCounters{{"heroBJNum", "heroBeBJNum", "heroSkillNum", "heroBeAttckNum",
                                                        "heroMaxDPs", "heroSBNum", "heroMaxHurt", "dpsCount",
                                                        "hurtCount", "ZhiliaoCount"}};

}  // namespace

void b_endPanle::initWnd() {
    onPress("closeBtn", &b_endPanle::closeTouch);
}

void b_endPanle::openWnd(Int status, Gains drops, Int map) {
    mapID_ = map;
    dropItem_ = std::move(drops);
    onPress("getBtn", &b_endPanle::closeTouch);
    // The panel may be gone after `closeTouch`, so the last call uses the captured context and map
    // instead of members.
    onPress("getBtnIntoBat", [&env = env, this, map] {
        closeTouch();
        env.SV_NewbatConTrol->getBatDBMsg(map);
    });
    // Page 0 is for a map that equals the highest one stored, page 1 for any other.
    setPage("c4", storedValue(app, otherDBMsgID::batMaxMapID, 1) != map);
    setPage("c3", status != kWon);
    reloadWnd();
    playSound(status == kWon ? sound::kVictory : sound::kDefeat);
    playQuestDialogue();
    // Undoes the hiding in `closeWnd`, so that a panel used again can be seen.
    rootLayout().setVisible(true);
    setPage("c1", kResultPage);
}

void b_endPanle::reloadWnd() {
    // Cells left from an earlier showing would otherwise stay visible beside a shorter list.
    for (Int cell = 1; cell <= kDropCells; ++cell) child("item", cell).setVisible(false);
    // 13 drops fill only 10 cells, though `closeTouch` announces all of them.
    const Int shown = std::min<Int>(std::ssize(dropItem_), kDropCells);
    stepThrough(rootLayout(), 0.1, shown, guard([this](Int step) {
                    // Steps read the member when they run, so the list must not shrink while they
                    // are pending. `openWnd` exchanges it just before this method replaces the old
                    // steps.
                    const Gain& drop = dropItem_[static_cast<std::size_t>(step)];
                    // An invalid drop still uses up its step, so its cell stays hidden as a gap.
                    if (drop.id <= 0) return;
                    ui::Widget& cell = child("item", step + 1);
                    cell.setData(drop.id);
                    setGoodsItem(app, drop.id, cell, drop.addNumber);
                    cell.setVisible(true);
                }));
}

void b_endPanle::closeTouch() {
    // Whoever hears of the closing may discard the panel.
    const Context& context = env;
    const Gains drops = dropItem_;
    // The battle data is cleared before closing, since `close` may already open the next screen.
    context.SV_NewbatConTrol->cleanBatDB();
    close();
    for (const Gain& drop : drops) {
        if (drop.id <= 0) continue;
        const std::string icon = context.cells->getNameIcon(drop.id).icon;
        context.app.g_action->ts_vorn_antionIcon(concat("+", drop.addNumber), icon, {.colorID = 1, .addCount = true});
    }
}

void b_endPanle::closeWnd() {
    app.errorReports->forgetLastError();
    rootLayout().setVisible(false);
    // With a highest map of 5 the way leads to the main menu. From 6 on it leads to the maps,
    // unless a quest dialogue is waiting at home.
    const bool beginner = storedValue(app, otherDBMsgID::batMaxMapID, 1) <= kLastBeginnerMap;
    if (beginner || env.g_mainRWMsg->getMainRWTalkIndex({}, Stage::atHome))
        return app.g_WndMgr->openWnd(wnd::kMainMenu, 0);
    env.screens->openWnd("b_mapSence", 0);
}

// The quest dialogue.

Number b_endPanle::dialogue(Int stage) const {
    return env.g_mainRWMsg->getMainRWTalkIndex(mapID_, stage);
}

void b_endPanle::playQuestDialogue() const {
    // A player whose highest map is 20 still gets dialogue, one at 21 does not.
    if (storedValue(app, otherDBMsgID::maxMapID, 1) > kLastMapWithDialogue) return;
    const Number first = dialogue(Stage::afterBattle);
    if (!first) return playClosingDialogue();
    // The closing dialogue starts from the callback, so that the two talks do not replace each
    // other in the one `g_b_talk`.
    env.g_b_talk->openWnd(*first, guard([this](Number) { playClosingDialogue(); }));
}

void b_endPanle::playClosingDialogue() const {
    // An interlude is followed by the ending, if there is one. Without an interlude the ending
    // plays directly, and its last line is handed to `isFinishRW`.
    if (const Number interlude = dialogue(Stage::interlude)) {
        env.g_b_talk->openWnd(*interlude, guard([this](Number) {
            if (const Number ending = dialogue(Stage::ending)) env.g_b_talk->openWnd(*ending);
        }));
    } else if (const Number ending = dialogue(Stage::ending)) {
        env.g_b_talk->openWnd(*ending, guard([this](Number lastLine) { env.g_mainRWMsg->isFinishRW(lastLine); }));
    }
}

// The statistics.

std::string b_endPanle::counted(std::string_view counter) const {
    return concat(env.g_baseBatMsg->getTbBatCountMsg(counter));
}

void b_endPanle::initBatMsg() {
    std::vector<std::string> rewards;
    for (const Gain& drop : dropItem_)
        rewards.push_back(
            concat(rewards.size() + 1, ".", config<cfg::batReward_D>(drop.id).dec, "(x", drop.addNumber, ")"));
    showRows(child("rewardList"), rewards, [](const std::string& line, ui::Widget& row) { row.setText(line); });

    for (const auto& [line, counter] : kBattleCounters) child("batText", line).setVar("value", counted(counter));
    child("batText10").setVar("max", counted("qiantaoNum"));
    const auto battle = env.g_batIngMsg->getMapBatInfo();
    // Without battle information the duration is 0.
    const Int seconds = battle ? saturatingDifference(app.serverClock->g_getCursvTime(), battle->startTime) : 0;
    child("batText12").setVar("value", getStrTimeByS(static_cast<double>(seconds), 2));

    for (const Int number : {1, 2}) {
        onPress(child("btnHero", number), [this, number] {
            // The buttons refuse an absent hero with a toast. The direct call for hero 1 below
            // relies on the test inside `showHero`.
            if (env.g_batIngMsg->getHeroBaseInfo(number).cfgID <= 0) return toast("无出战英雄");
            showHero(number);
        });
    }
    showHero(1);
}

void b_endPanle::showHero(Int number) const {
    // Heroes count from 1 and pages from 0. The page turns even when the hero is missing, and the
    // texts then stay as they were.
    setPage("c2", number - 1);
    const Int hero = env.g_baseBatMsg->getbaseBatMsgHero(number);
    if (hero == 0) return;
    const auto& role = config<cfg::role_D>(hero);
    child("heroTitle").setText("战斗数据 - " + role.name);
    ui::Widget& item = child("heroItem");
    item.setIcon(env.pictures->getHeroIcon(role.icon));
    item.setText(role.name);
    item.child("addBat").setVisible(false);

    const SkillSlots skills = env.g_heroMsg->getHeroUseSkill(hero);
    for (Int slot = 1; slot <= skills.size(); ++slot) drawSkillSlot(env, item.child("skill", slot), skills[slot]);
    for (Int line = 1; line <= kHeroCounters.size(); ++line)
        child("heroText", line).setText(counted(concat(kHeroCounters[line], number)));
}

}  // namespace lair::leftover
