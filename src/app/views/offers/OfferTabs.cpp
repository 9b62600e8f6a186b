/*
 * Lists the offers of one kind and handles taking them: a free one through a rewarded video, any
 * other through the voucher payment. OfferTab draws the common parts of a row, and
 * ComponentCZhi_xsmf extends them with a cooldown clock. After a video, showClaimed runs only
 * while the tab is still on stage. Daily claims and cooldowns are worked out by the formulas from
 * the player's data, not counted here.
 */
#include "app/views/offers/OfferTabs.h"

#include "app/common/Palette.h"
#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/common/scheduleTime.h"
#include "app/control/RewardedAds.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/gData/tbMsg/Store.h"
#include "app/views/offers/VoucherPayment.h"
#include "cfg/chongzhi_D.h"
#include "cfg/drop_index_D.h"
#include "platform/ui/List.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"
#include "public/text/Concat.h"
#include "public/text/TimeText.h"

namespace lair {
namespace {

/// The pages of a row's "c1".
enum Stock { kOnSale = 0, kSoldOut = 3 };

/// A pack is pictured by the first thing in it.
Int pictureOf(const cfg::Tables& tables, const cfg::chongzhi_D& offer) {
    const auto contents = tables.getCfgMsg<cfg::drop_index_D>(offer.pack);
    // An offer's own dropID wins; the pack is used only when that is 0. If the pack is empty too,
    // the result is 0.
    return offer.dropID != 0 || contents.empty() ? offer.dropID : contents.front().value4;
}

}  // namespace

void OfferTab::setList() {
    tbMsg_ = formulas::listedOffers(*app.g_cfgMsg, kind_);
    child<ui::List>("list").show(tbMsg_.size(), [this](Int index, ui::Widget& row) {
        row.setData(tbMsg_[index]);
        setListItem(row, app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(tbMsg_[index]));
    });
}

void OfferTab::setListItem(ui::Widget& row, const cfg::chongzhi_D& offer) {
    const auto quality =
        kind_ == OfferKind::timed ? app.g_getNameConTrol->getAllMsg(offer.dropID).quality : offer.yanse;
    setQualityText(row.child("title"), offer.name, quality);
    setQualityText(row.child("textReWard"), kind_ == OfferKind::general ? offer.name2 : offer.dec, quality);
    app.g_gNodeConTrol->setItemCell(row.child("cell"), pictureOf(*app.g_cfgMsg, offer), quality);

    const bool free = offer.cost == 0;
    // Only an offer with num above 0 can show as sold out.
    row.setPage("c1", offer.num > 0 && usedUp(offer) ? kSoldOut : kOnSale);
    row.setPage("c2", free);
    row.child("btnMain3").setText(free ? "免费" : concat("代金卷", offer.cost));
    row.child("NumText").setText(concat("(", formulas::freeClaimsToday(*app.player, offer), "/",
                                        formulas::freeClaimsPerDay(ownSide(app), offer), ")"));

    // The offer is captured by reference, so callers must pass a row that outlives the handlers,
    // such as one from the config tables, and not a temporary.
    const auto take = [this, free, &offer] { free ? takeFree(offer) : g_DaojzIap(app, offer.key); };
    onPress(row, take);
    onPress(row.child("btnMain3"), take);
}

void OfferTab::takeFree(const cfg::chongzhi_D& offer) {
    if (usedUp(offer)) return toast("今日已售罄");
    const auto paid = [this, id = offer.key] {
        // The video may well end after the tab has left the screen.
        if (rootLayout().stage()) showClaimed(id);
    };
    // The callback is registered before the video starts, so it is in place when the video ends.
    // It holds only the offer's id.
    app.rewardedAds->setADSFunc(g_tbAdsReward::chongzhiAds, guard(paid));
    app.rewardedAds->g_API_playAds(g_tbAdsReward::chongzhiAds, offer.key);
}

// With a limit of 3, the third claim uses the offer up; a limit of 0 counts as used up from the
// start.
bool OfferTab::usedUp(const cfg::chongzhi_D& offer) const {
    return formulas::freeClaimsToday(*app.player, offer) >= formulas::freeClaimsPerDay(ownSide(app), offer);
}

// The timed tab.

void ComponentCZhi_xsmf::setListItem(ui::Widget& row, const cfg::chongzhi_D& offer) {
    // The base draws first, because it colours textReWard by quality and the green has to replace
    // that.
    OfferTab::setListItem(row, offer);
    g_setTextColor(row.child("textReWard"), COLOR::SUCCESS_GREEN);
    showCooldown(row, offer);
}

void ComponentCZhi_xsmf::showClaimed(Int offerId) {
    ui::Widget* row = child("list").findByData(offerId);
    if (!row) return;
    // By then the row may have been handed to another offer.
    const auto redraw = [this, row] { setListItem(*row, app.g_cfgMsg->rowOrBlank<cfg::chongzhi_D>(row->number())); };
    // Waits a second, then redraws whichever offer the row holds at that moment.
    scheduleTime::scheduleByTimes(*row, 1, 1, guard(redraw));
}

void ComponentCZhi_xsmf::showCooldown(ui::Widget& row, const cfg::chongzhi_D& offer) const {
    ui::Widget& clock = row.child("nTimeText");
    // A row can be drawn again for another offer, so the old timer is stopped first; otherwise it
    // would go on writing the previous offer's time.
    scheduleTime::stopScheduleForever(clock);
    const Int claimedAt = formulas::lastFreeClaim(*app.player, offer);
    // The last second still counts as waiting: claimed at 1000 with a coolTime of 300, the offer
    // waits at 1300 but not at 1301.
    const bool waiting = formulas::hasCooldown(*app.player, offer) &&
                         saturatingDifference(app.serverClock->g_getCursvTime(), claimedAt) <= offer.coolTime;
    row.setPage("c3", waiting);
    if (!waiting) return;

    // The claim time and cooldown are copied, so the countdown keeps the values it started with.
    const auto timeLeft = [this, claimedAt, cooldown = offer.coolTime] {
        return getCoolTimeStr1(app.serverClock->g_getCursvTime(), claimedAt, cooldown, 2);
    };
    const auto tick = [&row, &clock, timeLeft] {
        const Countdown left = timeLeft();
        clock.setText(left.text);
        // Once no time is left, the tick turns the waiting page off and stops its own timer.
        if (left.secondsLeft > 0) return;
        row.setPage("c3", 0);
        scheduleTime::stopScheduleForever(clock);
    };
    // Set right away, so the clock does not show old text until the first tick.
    clock.setText(timeLeft().text);
    scheduleTime::scheduleForever(clock, 1, guard(tick));
}

}  // namespace lair
