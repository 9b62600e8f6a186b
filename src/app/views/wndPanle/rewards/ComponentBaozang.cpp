/*
 * Lists the treasures and runs the detail of the one whose number is curIndex_, with its
 * countdown, doubling and collection. openWnd works out curIndex_ first, because the list, the
 * detail and the requests read it. The detail then starts a clock that ticks each second until the
 * exploration time has run out. Doubling and collecting send requests and leave the treasure data
 * as it is.
 */
#include "app/views/wndPanle/rewards/ComponentBaozang.h"

#include "app/common/Palette.h"
#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/common/scheduleTime.h"
#include "app/control/RewardedAds.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/baozangInfoMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/baozangName_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Rewards.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/text/Concat.h"
#include "public/text/TimeText.h"

namespace lair {
namespace {

/// The pages of a row's "c1".
enum RowState { kCurrent, kDone, kWaiting };

std::string_view kindLabelOf(Int cfgId) {
    const auto type = g_getTypeByCfgID(cfgId);
    if (type == g_cfgType::equT) return "(套装)";
    if (type == g_cfgType::equ) return "(装备)";
    return type == g_cfgType::pet ? "(宠物)" : "";
}

}  // namespace

void ComponentBaozang::openWnd(bool animate) {
    mathCurIndex();
    initWnd();
    setList();
    setDecPanle();
    if (animate) rootLayout().transition("t0").play();
}

void ComponentBaozang::initWnd() {
    onPress("decPanle.btnShuang", &ComponentBaozang::doubleByVideo);
    onPress("decPanle.btnget", &ComponentBaozang::collect);
}

void ComponentBaozang::mathCurIndex() {
    // Set only here, so the number holds from one openWnd to the next. A change in the player's
    // progress shows up in the lookups and requests once the panel is opened again.
    curIndex_ = formulas::currentTreasure(*app.player);
}

// The list.

void ComponentBaozang::setList() {
    auto& list = child<ui::List>("bzList");
    list.show(app.g_baozangInfoMsg->getBzInfoTbMsg().size(), [this](Int index, ui::Widget& row) {
        row.setData(index + 1);
        if (const auto* treasure = app.g_baozangInfoMsg->getBzInfoTbMsg(index + 1)) setListItem(row, *treasure);
    });
    // The last one collected stays in view above the current one.
    list.scrollTo(std::max<Int>(curIndex_ - 2, 0));
}

void ComponentBaozang::setListItem(ui::Widget& row, const treasureInfo& treasure) {
    // The state follows from the order of the ids alone: with curIndex_ at 3, treasures 1 and 2
    // are done, 3 is current and 4 is waiting.
    const RowState state = treasure.id < curIndex_ ? kDone : treasure.id == curIndex_ ? kCurrent : kWaiting;
    row.child("title").setText(titleOf(treasure));
    row.child("textTime")
        .setText(getStrTimeByS4(app.g_cfgMsg->rowOrBlank<cfg::baozangName_D>(treasure.nameCfgID).nTime, true));
    drawReward(row, treasure, kindLabelOf(treasure.goodsID));
    // Follows drawReward, which sets the same text by quality, so that gray prevails on collected
    // rows.
    if (state == kDone) g_setTextColor(row.child("textGoods"), COLOR::GRAY);
    row.setPage("c1", state);
}

void ComponentBaozang::drawReward(ui::Widget& view, const treasureInfo& treasure, std::string_view kindLabel) const {
    const auto naming = app.g_getNameConTrol->getAllMsg(treasure.goodsID);
    // A yanse above zero on the treasure overrides the usual quality of its goods. Text and cell
    // share the result, so they agree.
    const auto quality = treasure.yanse > 0 ? treasure.yanse : naming.quality;
    setQualityText(view.child("textGoods"), concat(naming.name, kindLabel, "x", treasure.number), quality);
    app.g_gNodeConTrol->setItemCell(view.child("cell"), treasure.goodsID, quality);
}

// The current treasure.

void ComponentBaozang::setDecPanle() {
    const treasureInfo* treasure = current();
    // The page is set before the early return, so the panel also switches when nothing is left to
    // explore. drawCountdown sets a "c1" too, but that of decPanle.
    setPage("c1", treasure == nullptr);
    if (!treasure) return;

    ui::Widget& detail = child("decPanle");
    detail.child("textName").setText(titleOf(*treasure));
    drawReward(detail, *treasure, "");
    setScheduleByOne();

    const Int doublings = app.player->dailyCount(g_TaskStatisticsType::Daily_baozangDoubleNum);
    detail.child("textDoublings").setVar("value", concat(doublings, "/", tbGameConst::bzShuangNum));
    detail.setPage("c2", doublings >= tbGameConst::bzShuangNum);
    // Page 1 stands for a reward that has not been doubled yet.
    detail.setPage("c3", treasure->status != treasureInfo::kDoubled);
}

void ComponentBaozang::setScheduleByOne() {
    // Draws once straight away, so the text does not wait a second for the first tick, and starts
    // no clock if the time is already up. Later the clock stops itself on the first tick that
    // finds no time left or no current treasure.
    if (!drawCountdown()) return;
    ui::Widget& clock = child("decPanle.textTime");
    scheduleTime::scheduleForever(clock, 1, guard([this, &clock] {
                                      if (!drawCountdown()) scheduleTime::stopScheduleForever(clock);
                                  }));
}

/// Tells whether the exploration is still running.
bool ComponentBaozang::drawCountdown() {
    const treasureInfo* treasure = current();
    if (!treasure) return false;
    const Int duration = app.g_cfgMsg->rowOrBlank<cfg::baozangName_D>(treasure->nameCfgID).nTime;
    const Countdown left = getCoolTimeStr1(app.serverClock->g_getCursvTime(), treasure->startTime, duration);
    const bool running = left.secondsLeft > 0;

    ui::Widget& detail = child("decPanle");
    detail.child("textTime").setText(concat("探索中...", left.text));
    // The bar shows time spent, not time left: with a duration of 600 and 150 seconds to go, it
    // stands at 450 of 600.
    detail.child<ui::ProgressBar>("bar1").set(duration - left.secondsLeft, duration);
    detail.setPage("c1", !running);
    return running;
}

void ComponentBaozang::doubleByVideo() {
    const treasureInfo* treasure = current();
    if (!treasure) return;
    if (treasure->status == treasureInfo::kDoubled) return toast("已经是双倍");
    // Captures the panel rather than the number, so curIndex_ is read when the callback runs, not
    // when the button is pressed.
    const auto ask = [this] {
        app.g_svSendMsgControl->request_getBaozangMsg(TreasureRequest::doubleReward, curIndex_);
    };
    // The callback is registered before the video starts and under the same kind, so that it is in
    // place whenever the video ends.
    app.rewardedAds->setADSFunc(g_tbAdsReward::bzDouble, guard(ask));
    app.rewardedAds->g_API_playAds(g_tbAdsReward::bzDouble);
}

void ComponentBaozang::collect() {
    app.g_svSendMsgControl->request_getBaozangMsg(TreasureRequest::collect, curIndex_);
    // The animation and sound start as soon as the request is sent, without waiting for an answer.
    showAnima();
}

void ComponentBaozang::showAnima() {
    app.g_gArmature->showArmatureByNums("FateSellAnimation", rootLayout(), {.position = {127, 647}, .speed = 1.5});
    playSound(sound::kSuccess);
}

const treasureInfo* ComponentBaozang::current() const {
    return app.g_baozangInfoMsg->getBzInfoTbMsg(curIndex_);
}

std::string ComponentBaozang::titleOf(const treasureInfo& treasure) const {
    return concat(treasure.id, ".", app.g_cfgMsg->rowOrBlank<cfg::baozangName_D>(treasure.nameCfgID).name);
}

}  // namespace lair
