/*
 * Fills the sign-in list from the configured rewards and works out for each day whether it is
 * open, missed, signed or still ahead. The rows, the header and both ways of signing ask stateOf,
 * so a press acts on the state at that moment rather than the one last drawn. Signing leaves as a
 * request or as a rewarded video, and neither redraws the row here; that takes another call of
 * setListItem.
 */
#include "app/views/wndPanle/rewards/Component7Day.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/control/RewardedAds.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/qianDaoInfoMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/qiandaoReward_D.h"
#include "platform/ui/List.h"
#include "player/formulas/Rewards.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/text/Concat.h"

namespace lair {

void Component7Day::openWnd() {
    app.g_gNodeConTrol->setMaoPaoMsg(G_MaoPaoMsgType::loginReward, 0);
    onPress("btnDouble", [this] { signByVideo(formulas::signInDay(*app.player)); });
    setList();
}

void Component7Day::setList() {
    child<ui::List>("qdList").show(kSignInDays, [this](Int index, ui::Widget& row) {
        row.setData(index + 1);
        setListItem(index + 1, &row);
    });
}

void Component7Day::setListItem(Int day, ui::Widget* row) {
    // Comes before the search for the row, so redrawing a single day brings the make-up count and
    // "canSign" up to date even when that day is out of view.
    setHeader();
    if (!row) row = child("qdList").findByData(day);
    if (!row) return;

    const auto& reward = app.g_cfgMsg->rowOrBlank<cfg::qiandaoReward_D>(day);
    const DayState state = stateOf(day);
    setQualityText(row->child("title"), concat("第", day, "天：\n", reward.name, "x", reward.value4),
                   app.g_getNameConTrol->getAllMsg(reward.value3).quality);
    // Has to follow setQualityText, which is given the quality of the reward; the other way round,
    // white would not have the last word.
    if (state == kSigned) g_setTextColor(row->child("title"), COLOR::WHITE);
    app.g_gNodeConTrol->setItemCell(row->child("cell"), reward.value3);
    row->setPage("c1", state);
    onPress(row->child("btnMain0"), [this, day] { sign(day); });
    onPress(row->child("btnMain2"), [this, day] { signByVideo(day); });
}

void Component7Day::setHeader() {
    const Int today = formulas::signInDay(*app.player);
    // The test for a positive day matters: with today at 0 and no record for it, stateOf(0) would
    // answer kToday.
    setPage("canSign", today > 0 && stateOf(today) == kToday);
    child("textMakeUps").setVar("value", concat(makeUpsUsed(), "/", formulas::makeUpsPerDay(ownSide(app))));
}

// With today at 5, day 6 is kToCome, day 5 is kToday and day 3 is kMissed, unless a record says
// that the day is signed. A day without a record counts as not signed.
Component7Day::DayState Component7Day::stateOf(Int day) const {
    const Int today = formulas::signInDay(*app.player);
    if (day > today) return kToCome;
    const qiandaoDayInfo* record = app.g_qianDaoInfoMsg->getqianDaoInfoTbMsg(day);
    if (record && record->signedIn()) return kSigned;
    return day == today ? kToday : kMissed;
}

Int Component7Day::makeUpsUsed() const {
    return app.player->dailyCount(g_TaskStatisticsType::Daily_qianDaoBuNum);
}

void Component7Day::sign(Int day) {
    const DayState state = stateOf(day);
    // Today's request carries no day, while a make-up must name the one it is for. Signed and
    // coming days send nothing.
    if (state == kToday) app.g_svSendMsgControl->request_getqianDaoMsg(SignInRequest::sign);
    if (state == kMissed) app.g_svSendMsgControl->request_getqianDaoMsg(SignInRequest::sign, day);
}

/// The server signs the day when it hears of the video, so there is nothing to run afterwards.
void Component7Day::signByVideo(Int day) {
    const DayState state = stateOf(day);
    if (state == kToday) return app.rewardedAds->g_API_playAds(g_tbAdsReward::LoginNum);
    if (state != kMissed) return;
    const Int limit = formulas::makeUpsPerDay(ownSide(app));
    if (makeUpsUsed() >= limit) return toast(concat("每天只能补签", limit, "次"));
    app.rewardedAds->g_API_playAds(g_tbAdsReward::LoginNumBU, day);
}

}  // namespace lair
