/*
 * Runs the guide as a chain of table steps. The constructor indexes which steps a window starts
 * and which conditions hold a step back; a window or a direct call then offers a group, and once
 * it passes the checks, getGuideConTorlByKey and continueAfter hand over to each other from step
 * to step. The chain ends by closing the overlay when the next key is not positive or has no row.
 */
#include "app/control/newGuide.h"

#include "app/common/WndMgr.h"
#include "app/common/cfgMsg.h"
#include "app/gData/tbMsg/newGuideMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/new_tip_D.h"
#include "player/Player.h"
#include "public/define/RequestCodes.h"
#include "public/define/ServerKeys.h"
#include "public/text/Text.h"

namespace lair {
namespace {

constexpr Int kGuideOff = 1;
// Group 3 therefore begins at key 301 unless the caller names another step.
constexpr Int kKeysPerGroup = 100;

}  // namespace

newGuide::newGuide(const Rules& context) : app(context) {
    for (const auto& step : app.g_cfgMsg->getCfgMsg<cfg::new_tip_D>()) {
        if (!step.openWnd.empty()) isGuideWnd_[step.openWnd].emplace_back(step.nType, step.key);
        // "205_10" makes step 205 the prerequisite and 10 the lowest floor; "205" alone sets no
        // floor. A step without a leading number gets no entry, and mayStart lets it through.
        if (const auto prerequisite = integerField(step.open, 0, '_')) {
            OpenTb_[step.key] = {*prerequisite, integerField(step.open, 1, '_')};
        }
    }
}

bool newGuide::isGuideContorlWnd(std::string_view wndId, std::optional<Int> flag) {
    if (flag.value_or(app.player->value(otherDBMsgID::GuideID)) == kGuideOff) return false;
    const auto waiting = isGuideWnd_.find(wndId);
    if (waiting == isGuideWnd_.end() || app.g_WndMgr->getTopWndID() != wndId) return false;
    // getGuideContorl already shows the first step when it succeeds, so the loop must stop there,
    // or a second group would start on top of it. Table order decides between several candidates.
    for (const auto& [group, key] : waiting->second) {
        if (getGuideContorl(group, key)) return true;
    }
    return false;
}

bool newGuide::getGuideContorl(Int group, std::optional<Int> key) {
    const Int first = key.value_or(group * kKeysPerGroup + 1);
    if (finished(group) || !mayStart(first)) return false;
    getGuideConTorlByKey(first);
    return true;
}

void newGuide::finishGroup(Int group) const {
    app.g_svSendMsgControl->request_newGuide(group, GuideRequest::finishGroup);
    // Marked locally at once, so that the group is not started again before the server has
    // answered.
    app.g_newGuideMsg->setTbGuideOfstatus(group, newGuideMsg::kFinished);
}

const cfg::new_tip_D* newGuide::stepOf(Int key) const {
    return app.g_cfgMsg->getCfgMsg<cfg::new_tip_D>(key);
}

bool newGuide::finished(Int group) const {
    return app.g_newGuideMsg->getTbGuide(group) == newGuideMsg::kFinished;
}

bool newGuide::mayStart(Int key) const {
    const auto entry = OpenTb_.find(key);
    if (entry == OpenTb_.end()) return true;
    const Conditions& conditions = entry->second;
    // Keys in OpenTb_ come from the table's own rows, hence no null check on the step.
    if (finished(stepOf(key)->nType)) return false;
    if (conditions.lowestFloor && app.player->floor() < *conditions.lowestFloor) return false;
    const auto* prerequisite = stepOf(conditions.prerequisite);
    // Any status other than 0 is enough, not just a finished one. A group without a status counts
    // as 0, and a prerequisite without a row blocks the start.
    return prerequisite && app.g_newGuideMsg->getTbGuide(prerequisite->nType).value_or(0) != 0;
}

void newGuide::getGuideConTorlByKey(Int key) {
    const auto* step = stepOf(key);
    if (!step) return views.closeOverlay();
    if (step->wndType == GuideStepType::storyCard) return views.openStory(key);
    if (step->wndType != GuideStepType::opensWindow) {
        // The callback holds this object, which must outlive the overlay that calls it.
        return views.openOverlay({.GuideID = key, .func = [this, key] { continueAfter(key); }});
    }
    if (const auto wndId = WndMgr::getTbWndByUI(step->icon)) app.g_WndMgr->openWnd(*wndId);
    // Continues straight away without waiting for a tap, even if the icon matched no window.
    continueAfter(key);
}

void newGuide::continueAfter(Int key) {
    const Int next = getGuideNextKey(key);
    if (next <= 0) return views.closeOverlay();
    getGuideConTorlByKey(next);
}

/// Also settles what the step has earned.
Int newGuide::getGuideNextKey(Int key) const {
    const auto& step = app.g_cfgMsg->rowOrBlank<cfg::new_tip_D>(key);
    // The group counts as finished once its step with save 1 is passed, wherever that stands in
    // the chain; stopping earlier leaves it to be started again.
    if (step.save == 1) finishGroup(step.nType);
    if (step.dropID > 0) app.g_svSendMsgControl->request_newGuide(key, GuideRequest::claimReward);
    return step.nextKey.value_or(key + 1);
}

}  // namespace lair
