/*
 * Draws the daily level with its bonuses above the sorted tasks, and turns presses into claims and
 * swaps. dalitTbMsg_ holds only ids; each row looks its task up again, which lets reloadListItem
 * redraw one task without rebuilding the list. A claim sends its request at once, whereas a swap
 * sends it from the callback of a rewarded video. Both move the same daily counter, a claim down
 * by one and a swap up by one.
 */
#include "app/views/wndPanle/rewards/ComponentLilian.h"

#include <algorithm>

#include "app/common/ClickGuard.h"
#include "app/common/cfgMsg.h"
#include "app/control/RewardedAds.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/taskConTrol.h"
#include "app/gData/tbMsg/dalitInfoMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/att_D.h"
#include "cfg/lilianLev_D.h"
#include "cfg/lilianReward_D.h"
#include "cfg/lilian_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Rewards.h"
#include "public/define/ServerKeys.h"
#include "public/define/Vocabulary.h"
#include "public/text/Text.h"

namespace lair {
namespace {

/// The pages of a row's "c1".
enum TaskState { kClaimable, kInProgress, kClaimed };

// Claimed comes first, so a task already paid out never shows as claimable, whatever its counts
// say.
TaskState stateOf(const lilianInfo& task) {
    if (task.status == kTaskClaimed) return kClaimed;
    return formulas::isClaimable(task) ? kClaimable : kInProgress;
}

// The usual form is "(2/5)". The task for reaching a level shows only its target. Where a quality
// is asked for, maxCount is the index of that quality's name and not an amount, which is why the
// target comes from taskTarget.
std::string progressText(const lilianInfo& task) {
    if (task.cfgID == kReachLevelTask) return concat(task.maxCount);
    const std::string counts = concat("(", task.count, "/", formulas::taskTarget(task), ")");
    return formulas::asksForQuality(task) ? concat(counts, G_tb_HeroColor[task.maxCount]) : counts;
}

}  // namespace

void ComponentLilian::openWnd() {
    setPanleDec();
    setList();
    app.g_gNodeConTrol->setMaoPaoMsg(G_MaoPaoMsgType::Daliy, 0);
}

// The daily level.

void ComponentLilian::setPanleDec() {
    const formulas::DailyLevel daily = app.g_dalitInfoMsg->mathDalitLev();
    const Int cap = app.g_dalitInfoMsg->mathDalitMaxLev();
    // The level earned can lie above the cap: level 12 under a cap of 10 shows as 10/10, and the
    // next reward is then looked up for level 11.
    const Int level = std::min(daily.level, cap);
    child("lilianLev").setText(concat("每日任务：", level, "/", cap, "级"));
    child<ui::ProgressBar>("barExp").set(daily.progress, daily.span);

    const auto* next = app.g_cfgMsg->getCfgMsg<cfg::lilianLev_D>(level + 1);
    child("ReAttNext").setText(next ? concat("下一级奖励：", next->name, "+", next->value) : "已满级");
    setPanleDec2(daily.rewards);
}

void ComponentLilian::setPanleDec2(const Keyed<double>& bonuses) {
    for (Int attribute = 1; attribute <= kMainAttributes; ++attribute) {
        const std::string& name = app.g_cfgMsg->rowOrBlank<cfg::att_D>(attribute).name;
        child("ReAtt", attribute).setText(concat(name, ":", valueIn(bonuses, attribute)));
    }
}

// The tasks.

void ComponentLilian::setList() {
    const Keyed<lilianInfo>& tasks = app.g_dalitInfoMsg->getdalitInfoTbMsg();
    dalitTbMsg_.clear();
    for (const auto& [id, task] : tasks) dalitTbMsg_.push_back(id);
    // Compares status first, then cfgID, then id: (0, 7, 3) comes before (0, 9, 1), and both
    // before (1, 2, 5). Ending on the id leaves no ties, so the order is the same at each drawing.
    std::ranges::sort(dalitTbMsg_, {}, [&](Int id) { return std::tuple(tasks.at(id).status, tasks.at(id).cfgID, id); });

    child<ui::List>("lilianList").show(dalitTbMsg_.size(), [this](Int index, ui::Widget& row) {
        row.setData(dalitTbMsg_[index]);
        setListItem(row, dalitTbMsg_[index]);
    });
}

void ComponentLilian::reloadListItem(Int taskId) {
    // The row keeps its place even if the task's status has changed; only setList sorts again.
    if (auto* row = child("lilianList").findByData(taskId)) setListItem(*row, taskId);
}

void ComponentLilian::setListItem(ui::Widget& row, Int taskId) {
    const lilianInfo* task = app.g_dalitInfoMsg->getdalitInfoTbMsg(taskId);
    // The tasks may have changed since the ids were collected; a row whose task is gone is left as
    // it was.
    if (!task) return;
    const std::string& wording = app.g_cfgMsg->rowOrBlank<cfg::lilian_D>(task->cfgID).value1;
    row.setText(concat(taskId, ".", g_inalienContentByTbNumber(wording, "x", {progressText(*task)})));
    row.setPage("c1", stateOf(*task));

    const auto& reward = app.g_cfgMsg->rowOrBlank<cfg::lilianReward_D>(task->reward);
    const auto naming = app.g_getNameConTrol->getAllMsg(reward.value3);
    setQualityText(row.child("textReWard"), concat(naming.name, "x", reward.value4), naming.quality);
    app.g_gNodeConTrol->setItemCell(row.child("cell"), reward.value3);

    onPress(row.child("btnMain3"), [this, taskId] { claim(taskId); });
    onPress(row.child("btnDel"), [this, taskId] { askToSwap(taskId); });
}

/// A claim gives one of the day's swaps back.
void ComponentLilian::claim(Int taskId) {
    const lilianInfo* task = app.g_dalitInfoMsg->getdalitInfoTbMsg(taskId);
    // Looks the task up again, since the row may have been drawn before its state changed. A press
    // on an unfinished or claimed task does nothing.
    if (!task || !formulas::isClaimable(*task)) return;
    app.g_svSendMsgControl->request_geDaliyMsg(DailyTaskRequest::claim, taskId);
    app.g_taskConTrol->addTaskFinishNum(g_TaskStatisticsType::Daily_lilianAdsNum, -1);
}

void ComponentLilian::askToSwap(Int taskId) {
    if (app.clickGuard->CheckLoginClick()) return;
    // An ordinary swap goes straight to its video. Once mustWatchToSwap says so, the player has to
    // confirm first, and the other video kind is used.
    if (!formulas::mustWatchToSwap(*app.player)) return swapAfterVideo(taskId, g_tbAdsReward::lilianDel);
    confirm("每天更换任务上限50次，需要播放一次广告后可50次清0。是否清0，本次广告不可跳过",
            [this, taskId] { swapAfterVideo(taskId, g_tbAdsReward::lilianAdsDel); });
}

void ComponentLilian::swapAfterVideo(Int taskId, Int videoKind) {
    // Request and count sit together in the callback, so a press alone neither swaps the task nor
    // uses up a swap. The id is captured by value and stays that of the row pressed.
    const auto swap = [this, taskId] {
        app.g_svSendMsgControl->request_geDaliyMsg(DailyTaskRequest::swap, taskId);
        app.g_taskConTrol->addTaskFinishNum(g_TaskStatisticsType::Daily_lilianAdsNum, 1);
    };
    // The kind decides whether the video can be skipped, so only the confirmed one is played as
    // unskippable.
    const bool unskippable = videoKind == g_tbAdsReward::lilianAdsDel;
    app.rewardedAds->setADSFunc(videoKind, guard(swap));
    app.rewardedAds->g_API_playAds(videoKind, {}, unskippable);
}

}  // namespace lair
