/*
 * Shows the achievement goals with their progress, the rewards of the chapter and the button that
 * claims them. The goals are copied into cjMsg_ and sorted before the list is filled, because the
 * row callback finds them by position. Rows and the check for completion both take their numbers
 * from progressOf, so they cannot disagree about a goal. The claim is one request that names no
 * goal.
 */
#include "app/views/wndPanle/rewards/ComponentCJpanle.h"

#include <algorithm>

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/dalitInfoMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/achievementReward_D.h"
#include "cfg/achievement_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Rewards.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kRewardsPerChapter = 4;

// A piece of equipment is written without an amount, as in "1.【…】", while other rewards end in
// theirs, as in "2.【…】x5".
std::string rewardText(const cfg::achievementReward_D& reward) {
    const auto type = g_getTypeByCfgID(reward.dropID);
    const bool onePiece = type == g_cfgType::equ || type == g_cfgType::equT;
    return concat(reward.key2, ".【", reward.des, "】", onePiece ? "" : concat("x", reward.value2));
}

}  // namespace

void ComponentCJpanle::openWnd() {
    initWnd();
    setList();
    isRewardPanle();
    setTitle();
}

void ComponentCJpanle::initWnd() {
    onPress("btnMain3", [this] { app.g_svSendMsgControl->request_getChengjiuMsg(AchievementRequest::claimChapter); });
}

void ComponentCJpanle::setList() {
    cjMsg_.clear();
    for (const auto& [id, goal] : app.g_dalitInfoMsg->getchengjiuTbMsg()) cjMsg_.push_back(goal);
    // Descending order: goals 10, 12 and 11 are listed as 12, 11, 10.
    std::ranges::sort(cjMsg_, std::greater{}, &achieveInfo::cfgID);

    child<ui::List>("cjList").show(cjMsg_.size(), [this](Int index, ui::Widget& row) {
        row.setData(cjMsg_[index].cfgID);
        setListItem(row, cjMsg_[index]);
    });
    // An empty list also passes all_of, so "c1" goes to page 0 as if all goals were reached. The
    // "finished" page set below tells the two cases apart.
    isReward(
        std::ranges::all_of(cjMsg_, [this](const achieveInfo& goal) { return progressOf(goal) >= goal.maxCount; }));
    setPage("finished", cjMsg_.empty());
}

void ComponentCJpanle::setListItem(ui::Widget& row, const achieveInfo& goal) {
    const Int progress = progressOf(goal);
    row.setText(concat(app.g_cfgMsg->rowOrBlank<cfg::achievement_D>(goal.cfgID).des, "(当前：", progress, ")"));
    // Progress may exceed the target, so only the bar is capped: 130 of 100 fills it to 100, while
    // the text still says 130.
    row.child<ui::ProgressBar>("progress").set(std::min(progress, goal.maxCount), goal.maxCount);
    row.setPage("c1", progress >= goal.maxCount);
}

void ComponentCJpanle::isReward(bool allDone) {
    setPage("c1", !allDone);
}

/// After the last chapter there are none.
void ComponentCJpanle::isRewardPanle() {
    const Int chapter = formulas::achievementChapter(*app.player);
    for (Int place = 1; place <= kRewardsPerChapter; ++place) {
        const auto* reward = app.g_cfgMsg->getCfgMsg<cfg::achievementReward_D>(chapter, place);
        // A place without a reward still gets an empty text and a cell for id 0, so nothing from
        // an earlier drawing remains there.
        const auto quality = reward && reward->yanse > 0 ? std::optional(reward->yanse) : std::nullopt;
        child("textReward", place).setText(reward ? rewardText(*reward) : "");
        app.g_gNodeConTrol->setItemCell(child("cell", place), reward ? reward->dropID : 0, quality);
    }
}

void ComponentCJpanle::setTitle() {
    child("n202").setText(concat("成就第", formulas::achievementChapter(*app.player), "章节："));
}

Int ComponentCJpanle::progressOf(const achieveInfo& goal) const {
    const auto measure = static_cast<Goal>(app.g_cfgMsg->rowOrBlank<cfg::achievement_D>(goal.cfgID).type);
    // Goals for the role's level follow the player's current level and ignore the goal's own
    // count.
    return measure == Goal::roleLevel ? app.player->level() : goal.count;
}

}  // namespace lair
