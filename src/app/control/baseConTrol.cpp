/*
 * Answers whether the player can pay, mirrors resource totals into bound widgets, and drives a
 * once-a-second ticker. A new total goes through `setBaseMsg`, which stores it before it rewrites
 * the widgets in `resItem_`, because `writeAmount` reads the player's record. The ticker starts
 * with `scheduGameTime`; from then on `tick` keeps the clock and the online time and sends the
 * requests that are due.
 */
#include "app/control/baseConTrol.h"

#include "app/common/ServerClock.h"
#include "app/common/WndMgr.h"
#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/common/scheduleTime.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/VIPLev_D.h"
#include "cfg/goods_D.h"
#include "config/GameDataMgr.h"
#include "platform/storage/KeyValueStore.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/define/TaskKeys.h"

namespace lair {

namespace {

constexpr std::string_view kOnlineTimeKey = "onlineTime";

// The ticker's timetable, in ticks.
constexpr Int kHeartbeatInterval = 10;
constexpr Int kMailTick = 2;
constexpr Int kFirstRecomputation = 30;
// The recomputation compares a remainder, so its first tick must stay below this interval: 30 and
// 60 give ticks 30, 90 and 150.
constexpr Int kRecomputationInterval = 60;
constexpr Int kEarlyReminder = 30;
constexpr Int kReminderInterval = 300;

/// Newcomers are reminded from this floor on, until their counter of this level is set.
constexpr Int kFirstReminderFloor = 3;
constexpr Int kReminderCounterLevel = 7;

bool isShownWithUnits(Int resId) {
    return resId == g_resCfgId::coin || resId == g_resCfgId::diamond || resId == g_resCfgId::xueshi;
}

}  // namespace

bool baseConTrol::resEnough(Int resId, const BigNum& amount, bool silent) const {
    // `refuse` returns false, so it runs, with its toast, only on a shortage and becomes the
    // result.
    return MaxBigInt(app.player->resource(resId), amount) || refuse(resId, silent);
}

bool baseConTrol::GoodsEnough(Int goodsId, Int count, bool silent) const {
    return valueIn(app.player->goodsTbMsg, goodsId) >= count || refuse(goodsId, silent);
}

bool baseConTrol::refuse(Int goodsId, bool silent) const {
    if (!silent) app.g_action->ts_vorn_antion(app.g_cfgMsg->rowOrBlank<cfg::goods_D>(goodsId).name + "不足");
    return false;
}

void baseConTrol::setItemCallback(Int resId, std::string_view wndId, Int tag, ui::Widget& counter) {
    resItem_[resId][{std::string(wndId), tag}] = WidgetHandle(counter);
    writeAmount(resId, counter);
}

void baseConTrol::setBaseMsg(Int resId, BigNum amount) {
    app.g_baseMsg->setResOfID(resId, std::move(amount));
    for (const auto& [place, handle] : resItem_[resId]) {
        // A widget that is gone or whose window is closed is passed over, but its entry stays
        // until the same place is bound again.
        ui::Widget* counter = handle.get();
        if (counter && app.g_WndMgr->getWnd(place.first)) writeAmount(resId, *counter);
    }
}

void baseConTrol::writeAmount(Int resId, ui::Widget& counter) const {
    const BigNum amount = app.player->resource(resId);
    counter.setText(isShownWithUnits(resId) ? getBigIntByStr2(amount).shortText : amount.text());
}

Int baseConTrol::mathNeedZsByTime(double seconds) const {
    return formulas::diamondsToFinish(*app.g_cfgMsg, seconds);
}

std::pair<double, double> baseConTrol::isOpenVipLev(Int level) const {
    if (formulas::vipLevel(*app.g_cfgMsg, app.player->vipPoints()) < level) return {0, 0};
    const auto& row = app.g_cfgMsg->rowOrBlank<cfg::VIPLev_D>(level);
    return {row.value1, row.value2};
}

void baseConTrol::scheduGameTime() {
    const Window* field = app.g_WndMgr->getWnd(wnd::kBattle);
    // Tested before the counters are reset, so a call without the field leaves them as they are.
    if (!field) return;
    onlineTime = app.store.getInteger(kOnlineTimeKey);
    aseTime = 0;
    aseTimeAll_ = 0;
    scheduleTime::scheduleForever(field->rootLayout(), 1, lifetime_.guard([this] { tick(); }));
}

void baseConTrol::tick() {
    // Takes the value before the increment, so the first run is tick 0 and the mail request goes
    // out on the third.
    const Int tick = aseTimeAll_++;
    svSendMsgControl& send = *app.g_svSendMsgControl;

    const Int now = app.serverClock->g_addCursvTime(1);
    app.store.setInteger(kOnlineTimeKey, ++onlineTime);

    // Counts 1 to 9 and then wraps to 0, so the heartbeat goes out on every tenth run, first at
    // tick 9.
    aseTime = (aseTime + 1) % kHeartbeatInterval;
    if (aseTime == 0) {
        send.request_time({}, TimeRequest::heartbeat, app.g_GameDataMgr->curGVersion, now);
        refreshCoinBonus();
    }
    if (tick == kMailTick) send.request_mail(MailRequest::loginBatch);
    if (newcomerReminderDue(tick)) send.request_msgString(ValueRequest::newcomerReminder);
    if (tick % kRecomputationInterval == kFirstRecomputation) {
        app.g_roleMsg->reloadRoleBaseAttMsg();
        refreshCoinBonus();
    }
}

bool baseConTrol::newcomerReminderDue(Int tick) const {
    // Due at ticks 0, 30, 300, 600 and so on, as 0 also divides evenly.
    if (tick != kEarlyReminder && tick % kReminderInterval != 0) return false;
    return app.player->floor() >= kFirstReminderFloor &&
           app.player->lifetimeCount(g_TaskStatisticsType::Achivement_newPlayer, kReminderCounterLevel) == 0;
}

void baseConTrol::refreshCoinBonus() const {
    // Copied again at each heartbeat, so a new value in the store counts after ten ticks at most.
    app.player->addCoinXY = app.store.getInteger(kCoinBonusKey);
}

}  // namespace lair
