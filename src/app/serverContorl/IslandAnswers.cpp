/*
 * Sorts island answers by nType, writes islands and log entries to g_daoyuMsg, and then redraws
 * the island window if it is open. A grab takes two answers: the first leads to a request for the
 * holder's records, the second brings the changed islands and the outcome.
 */
#include "app/serverContorl/IslandAnswers.h"

#include "app/gData/tbMsg/daoyuMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/views/islands/B_Daoyu.h"
#include "proto/response_daoyuInfo.h"

namespace lair {
namespace {

// Compared with value in the result of a grab; with any other value the victory is not announced.
constexpr Int kGrabWon = 1;

}  // namespace

IslandAnswers::IslandAnswers(App& context) : Answers(context) {
    on(&IslandAnswers::response_daoyuInfo);
}

void IslandAnswers::response_daoyuInfo(const proto::response_daoyuInfo& answer) {
    switch (answer.nType.value_or(kNoCode)) {
        case IslandAnswer::all: return replaceAll(answer);
        case IslandAnswer::collected: return collected(answer);
        case IslandAnswer::grabAccepted: return grabAccepted(answer.status.value_or(0));
        case IslandAnswer::grabResult: return grabEnded(answer);
        case IslandAnswer::battleLog: return replaceLog(answer);
        case IslandAnswer::visited: return visited(answer);
        case IslandAnswer::attached: return attached(answer);
        case IslandAnswer::ownYield: return showOwnYield();
    }
}

void IslandAnswers::replaceAll(const proto::response_daoyuInfo& answer) {
    app.g_daoyuMsg->setTbDaoyuMsgAll(answer.daoyuInfo);
    if (auto* screen = window<B_Daoyu>()) screen->reloadWnd();
}

void IslandAnswers::collected(const proto::response_daoyuInfo& answer) {
    store(answer);
    showOwnYield();
}

/// The grab is spent now, and a duel that is quit brings no further answer.
void IslandAnswers::grabAccepted(Int islandId) {
    if (auto* screen = window<B_Daoyu>()) screen->settxextBagNum();
    const islandInfo* island = app.g_daoyuMsg->getTbDaoyuMsg(islandId);
    // An unknown island or one without a holder has no opponent, so no records are requested.
    if (island && island->occupied()) app.g_playerMsg->sendGetUserIDMsg(island->userID, islandId);
}

void IslandAnswers::grabEnded(const proto::response_daoyuInfo& answer) {
    store(answer);
    if (answer.value == kGrabWon) celebrate("成功抢夺,成为岛主");
    // Tested apart from the victory, so one answer can bring both notices, one of them or neither.
    if (answer.value1 > 0) toast("额外抢夺对方已采集资源20%", {.testIndex = 2});
}

void IslandAnswers::replaceLog(const proto::response_daoyuInfo& answer) {
    // Swaps the whole log, whereas visited adds its entries one at a time to those already held.
    app.g_daoyuMsg->setTbOldDaoyuMsgAll(answer.daoyuOldInfo);
    showLog();
}

void IslandAnswers::visited(const proto::response_daoyuInfo& answer) {
    store(answer);
    for (const auto& [id, attack] : fromWire(answer.daoyuOldInfo)) app.g_daoyuMsg->setTbOldDaoyuMsg(attack);
    showLog();
    // Without a value the log is updated silently. With one, kAttached is announced as an
    // attachment and anything else as a grab.
    if (answer.value) toast(answer.value == islandLogInfo::kAttached ? "你的岛屿有玩家依附" : "你的岛屿被玩家抢夺");
}

void IslandAnswers::attached(const proto::response_daoyuInfo& answer) {
    store(answer);
    celebrate("成功依附岛主");
}

void IslandAnswers::store(const proto::response_daoyuInfo& answer) {
    // Every island is stored before the first row is drawn, and before the window is looked up. A
    // closed window therefore costs no data, and an open one never draws from a half-updated set.
    for (const auto& [id, island] : fromWire(answer.daoyuInfo)) app.g_daoyuMsg->setTbDaoyuMsg(island);
    auto* screen = window<B_Daoyu>();
    if (!screen) return;
    for (const auto& [id, island] : fromWire(answer.daoyuInfo)) screen->setDaoyuItemOne(id);
    screen->settxextBagNum();
    // Touches the current selection again, which refreshes what is shown for it without moving to
    // another island.
    screen->touchIndex(screen->cutTouchIndex());
}

/// Sorts even without the screen, which takes the list as it finds it when it opens later.
void IslandAnswers::showLog() const {
    app.g_daoyuMsg->mathSortTbOldDaoyuMsg();
    if (auto* screen = window<B_Daoyu>()) screen->showMyMsg();
}

void IslandAnswers::showOwnYield() const {
    if (auto* screen = window<B_Daoyu>()) screen->showMyRes();
}

// The notice appears on any screen, but the animation needs the island window.
void IslandAnswers::celebrate(std::string_view news) const {
    toast(news);
    if (auto* screen = window<B_Daoyu>()) screen->showAnima();
}

}  // namespace lair
