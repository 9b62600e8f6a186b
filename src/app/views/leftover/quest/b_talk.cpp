/*
 * Plays a dialogue from rows of talk_D. Each line draws its speaker and text, then sets the press
 * that goes on to nextID or, on a line with answers, ends the dialogue. Quest lines are reported
 * by request as they are passed. Once a line is on show, both ways of finishing go through end,
 * which closes the dialogue and calls the callback given at opening.
 */
#include "app/views/leftover/quest/b_talk.h"

#include "app/common/WndMgr.h"
#include "cfg/enemyBOSS_D.h"
#include "cfg/enemy_D.h"
#include "cfg/map_D.h"
#include "cfg/role_D.h"
#include "cfg/talk_D.h"
#include "public/define/CfgIds.h"

namespace lair::leftover {
namespace {

constexpr Int kWithAnswers = 1;
/// The lines after this one belong to the main quest.
constexpr Int kLastIdleLine = 100000;
/// The one line that finishes its quest away from the main menu too.
constexpr Int kFieldEndingLine = 100510;
constexpr std::string_view kLeaderSpeaks = "100";

}  // namespace

void b_talk::openWnd(Int line, OnEnd onEnd, Number leader) {
    const auto* row = app.g_cfgMsg->getCfgMsg<cfg::talk_D>(line);
    // An unknown line leaves the members untouched, and its onEnd is not called.
    if (!row) return;
    isTalk_ = leader;
    onEnd_ = std::move(onEnd);
    showAnew({.package = "a_mainSence", .component = "b_talk", .backdrop = {}});
    showLine(*row);
}

void b_talk::showLine(const cfg::talk_D& line) {
    setPage("c1", line.contorl2);
    setPage("c2", line.contorl1);
    setPage("c3", 1);
    showSpeaker(line);
    showTextActionUI(child("Dec"), line.dec);
    if (line.contorl2 != kWithAnswers)
        return onPress("touchBg", [this, id = line.key, next = line.nextID] { goOn(id, next); });

    child("starBtn1.title").setText(line.btn1);
    child("starBtn2.title").setText(line.btn2);
    // Both buttons and the background do the same, so the choice itself is not passed on.
    for (const auto* name : {"starBtn1", "starBtn2", "touchBg"}) onPress(name, [this, id = line.key] { answer(id); });
}

void b_talk::showSpeaker(const cfg::talk_D& line) const {
    const auto introduce = [this](const std::string& picture, const std::string& name) {
        child("headIcon").setIcon(picture);
        child("name").setText(name);
    };
    // An ion of 1 or 2 means a hero by battle place and 100 a leader. Anything else is the picture
    // of a speaker whose name stays hidden.
    if (line.ion == "1" || line.ion == "2") {
        const auto& role = config<cfg::role_D>(heroSpeaking(line.ion == "1" ? 1 : 2));
        introduce(env.pictures->getHeroIcon(role.heroHead), role.name);
    } else if (line.ion != kLeaderSpeaks) {
        introduce(env.pictures->getHeroIcon(line.ion), "？？？");
    } else if (isTalk_) {
        const auto& leader = config<cfg::enemyBOSS_D>(isTalk_);
        introduce(env.pictures->getEnemyIcon(leader.anima), leader.name2);
    } else {
        const auto& leader = config<cfg::enemy_D>(config<cfg::map_D>(line.mapID).bossID);
        introduce(env.pictures->getEnemyIcon(leader.anima), leader.name);
    }
}

Int b_talk::heroSpeaking(Int number) const {
    // For 1 the places tried are 1 and 2. For 2 they are 2 and then 2 % 2 + 1 = 1. A place that
    // gives 0 is passed over.
    for (const Int place : {number, number % 2 + 1}) {
        if (const Int hero = env.g_baseBatMsg->getbaseBatMsgHero(place)) return hero;
    }
    return kFirstRoleId;
}

void b_talk::goOn(Int line, Int next) {
    const bool ofQuest = line > kLastIdleLine;
    if (ofQuest) {
        env.g_mainRWMsg->setMainRWMsgTalkIndex(line);
        env.requests->request_mainRW(QuestRequest::lineRead, line);
    }
    // A nextID without a row ends the dialogue just as 0 does.
    if (const auto* row = next > 0 ? app.g_cfgMsg->getCfgMsg<cfg::talk_D>(next) : nullptr) return showLine(*row);
    if (ofQuest) reportFinished(line);
    end(line);
}

void b_talk::answer(Int line) {
    env.requests->request_mainRW(QuestRequest::lineRead, line);
    reportFinished(line);
    end({});
}

void b_talk::reportFinished(Int line) const {
    if (app.g_WndMgr->getTopWndID() == wnd::kMainMenu || line == kFieldEndingLine) env.g_mainRWMsg->isFinishRW(line);
}

void b_talk::end(Number lastLine) {
    closeWnd();
    // The callback leaves the member before it is called, so it runs once, and if it opens this
    // dialogue again the new onEnd_ is not lost.
    if (const OnEnd onEnd = std::exchange(onEnd_, nullptr)) onEnd(lastLine);
}

}  // namespace lair::leftover
