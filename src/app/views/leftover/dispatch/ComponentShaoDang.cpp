/*
 * Runs the window of one treasure, from choosing heroes through the countdown to the claim.
 * startRe is the single entry for drawing: it reads nStarTime from the stored record and shows the
 * not started, running or finished state. Presses send requests through env.requests, and the view
 * follows when startRe is called after the answer. Only the hero choice, the opened piece and the
 * flag for a reported end are kept here. Two timers of one second, on tsTime and asdtime, drive
 * the countdown and the video cooldown, and each stops itself when its wait is over.
 */
#include "app/views/leftover/dispatch/ComponentShaoDang.h"

#include "app/common/ServerClock.h"
#include "app/common/scheduleTime.h"
#include "app/control/RewardedAds.h"
#include "app/control/baseConTrol.h"
#include "cfg/baozangName_D.h"
#include "cfg/baozang_D.h"
#include "cfg/cnStr_D.h"
#include "cfg/role_D.h"
#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/ServerKeys.h"
#include "public/define/TaskKeys.h"
#include "public/number/Whole.h"
#include "public/text/Calendar.h"
#include "public/text/TimeText.h"

namespace lair::leftover {
namespace {

constexpr Int kTopGrade = 7;
constexpr Int kFullStamina = 100;
constexpr Int kStaminaPrice = 30;
constexpr Int kDescribedOnlyPage = 4;

namespace HeroPage {
constexpr Int free = 0;
constexpr Int away = 2;
constexpr Int notActivated = 3;
}  // namespace HeroPage

namespace SlotPage {
constexpr Int empty = 1;
constexpr Int filled = 2;
}  // namespace SlotPage

namespace VideoPage {
constexpr Int event = 1;
constexpr Int coolingDown = 2;
constexpr Int none = 3;
constexpr Int daily = 4;
}  // namespace VideoPage
constexpr Int kVideoEvent = 1;
constexpr Int kVideoCooldown = 300;
constexpr Int kDailyVideos = 5;

constexpr Int kNewsSeconds = 900;
constexpr Int kFirstNews = 101;
constexpr Int kLastNews = 118;
constexpr const char* kNewsTimeKey = "tsShiTime";

}  // namespace

// Sets bzID_ first, because everything drawn below reads its record through it. The choice and the
// flag are cleared on each call, so nothing carries over from the treasure shown before.
void ComponentShaoDang::openWnd(Int treasure) {
    bzID_ = treasure;
    selectHero_ = {};
    timeUpSent_ = false;
    if (show({.package = "a_mainSence", .component = "ComponentShaoDang"})) {
        onPress("colseBtn", [this] { closeWnd(); });
        setBtn();
    }
    touchEqu_ = 0;
    setPage("c3", 0);
    startRe();
}

void ComponentShaoDang::startRe() {
    if (!shown()) return;
    const Int start = treasure().nStarTime;
    // Stopped in every state; setTsTime starts the countdown again only for a running exploration.
    scheduleTime::stopScheduleForever(child("tsTime"));
    setPage("c1", start == Treasure::kFinished);
    setPage("c2", start > 0);
    setName();
    setTSHeroItem(1);
    setTSHeroItem(2);
    if (start == Treasure::kFinished) return setYWGoodsList();
    setHeroList();
    setTsTime();
}

// Returns a copy, so setName can sort and resize its lists without changing the stored record.
Treasure ComponentShaoDang::treasure() const {
    return env.g_baozangMsg->getbaozangMsg()[bzID_];
}

// In seconds. A length in the record wins over the grade's configured one, which is in hours: 2
// hours become 7200.
double ComponentShaoDang::length(const Treasure& site) const {
    return site.needTIme ? static_cast<double>(*site.needTIme)
                         : config<cfg::baozang_D>(site.levPJ).needTime * kSecondsPerHour;
}

// A length of 7200 with a start 1000 seconds ago leaves 6200. An overdue exploration gives 0, not
// a negative time.
double ComponentShaoDang::secondsLeft() const {
    const Treasure site = treasure();
    return std::max(length(site) - static_cast<double>(saturatingDifference(now(), site.nStarTime)), 0.0);
}

Int ComponentShaoDang::now() const {
    return app.serverClock->g_getCursvTime();
}

void ComponentShaoDang::send(Int nType, const Ids& heroes) const {
    env.requests->request_BZContorl(nType, bzID_, heroes);
}

// The treasure.

void ComponentShaoDang::setName() {
    Treasure site = treasure();
    child("sdName").setText(config<cfg::baozangName_D>(site.mapID).name);
    child("saodanLev").setText(concat(site.levPJ));
    child("needMsg").setVar("value", concat(site.needTiliValue));
    child("needTime").setText(getStrTimeByS4(length(site)));
    child("resText").setText(concat(config<cfg::baozang_D>(site.levPJ).levUpZs));
    child("btnLev").setVisible(site.levPJ < kTopGrade);
    onPress("btnLev", &ComponentShaoDang::raiseGrade);

    // Brings the pieces to exactly two cells: {7} becomes {7, 0} and hides the second cell, an
    // empty list hides both, and of more than two the lowest ids stay. Sorting also keeps a piece
    // in the same cell each time it is drawn.
    std::ranges::sort(site.dropEqu);
    site.dropEqu.resize(2);
    for (const Int cell : {1, 2}) {
        const Int piece = site.dropEqu[static_cast<std::size_t>(cell - 1)];
        child("item", cell).setVisible(piece > 0);
        if (piece <= 0) continue;
        env.cells->setWorldEqu(child("item", cell), piece);
        onPress(child("item", cell), [this, cell, piece] { touchPiece(cell, piece); });
    }
    child("item3").setVisible(!site.dropGoods.empty());
    if (!site.dropGoods.empty())
        setGoodsItem(app, site.dropGoods.back().id, child("item3"), site.dropGoods.back().addNumber);
}

// A second press on the same cell closes the description. touchEqu_ doubles as the page of c3, so
// the two must change together; if closing left touchEqu_ set, the next press on that cell would
// close again instead of opening.
void ComponentShaoDang::touchPiece(Int cell, Int piece) {
    touchEqu_ = cell == touchEqu_ ? 0 : cell;
    setPage("c3", touchEqu_);
    if (touchEqu_ == 0) return;
    ui::Widget& detail = child("equDecPanle");
    env.cells->setWorldEuqDecPanle(detail, piece, {}, guard([this] { setPage("c3", touchEqu_ = 0); }), {});
    detail.setPage("c1", kDescribedOnlyPage);
}

// The price is that of the current grade, and one exploration can be raised once, which addlevPJ
// records. The chosen heroes go along with the request.
void ComponentShaoDang::raiseGrade() const {
    const Treasure site = treasure();
    if (!app.g_baseConTrol->resEnough(g_resCfgId::diamond, config<cfg::baozang_D>(site.levPJ).levUpZs)) return;
    if (site.levPJ >= kTopGrade) return toast("已是最高级");
    if (site.addlevPJ > 0) return toast("本次探索已升级过");
    send(DispatchRequest::raiseGrade, chosen());
}

void ComponentShaoDang::setYWGoodsList() const {
    showRows(child("ywItemList"), treasure().dropGoods2,
             [this](const Gain& gain, ui::Widget& row) { setGoodsItem(app, gain.id, row, gain.addNumber); });
}

// The heroes.

void ComponentShaoDang::setHeroList() {
    Ids heroes;
    for (const auto& role : app.g_cfgMsg->getCfgMsg<cfg::role_D>()) heroes.push_back(role.key);
    showRows(child("heroList"), heroes, [this](Int hero, ui::Widget& row) {
        row.setData(hero);
        row.setPage("c2", isSelect(hero));
        setHeroListItem(row, hero);
    });
}

// Draws a hero both in the list and in the two slots above it. Being away outranks not being
// activated, and the head shows its away page for both. Only a free hero's view takes presses, so
// a hero already sent out can't be pressed out of a slot.
void ComponentShaoDang::setHeroListItem(ui::Widget& view, Int hero) {
    const HeroRecord record = env.g_heroMsg->getHeroMsg(hero);
    const Int state = isTansuoINg(hero) != 0 ? HeroPage::away
                      : record.bJihuo <= 0   ? HeroPage::notActivated
                                             : HeroPage::free;
    ui::Widget& head = view.child("heroHead");
    head.setIcon(env.pictures->getHeroIcon(config<cfg::role_D>(hero).heroHead));
    head.setPage("c1", state == HeroPage::free ? HeroPage::free : HeroPage::away);
    view.child<ui::ProgressBar>("tiliBar").set(static_cast<double>(record.bzTli), kFullStamina);
    view.setPage("c1", state);
    view.setTouchable(state == HeroPage::free);
    onPress(view.child("addtili"), [this, hero] { offerStamina(hero); });
    onPress(head, [this, hero] { touchHero(hero); });
}

// Before the start the slots show the local choice, and afterwards the heroes in the record.
// Resizing to two lets a short list read as empty slots: {5} becomes {5, 0}.
void ComponentShaoDang::setTSHeroItem(Int slot) {
    const Treasure site = treasure();
    Ids heroes = site.nStarTime == Treasure::kNotStarted ? chosen() : site.heroID;
    heroes.resize(selectHero_.size());
    const Int hero = heroes[static_cast<std::size_t>(slot - 1)];
    ui::Widget& view = child("heroItem", slot);
    view.setPage("c3", hero > 0 ? SlotPage::filled : SlotPage::empty);
    if (hero > 0) setHeroListItem(view, hero);
}

// A hero is away as long as any treasure's record lists it, whatever that treasure's state.
Int ComponentShaoDang::isTansuoINg(Int hero) const {
    for (const auto& [id, site] : env.g_baozangMsg->getbaozangMsg()) {
        if (std::ranges::count(site.heroID, hero) > 0) return id;
    }
    return 0;
}

void ComponentShaoDang::touchHero(Int hero) {
    ui::Widget* row = getHeroListItem(hero);
    if (!row) return;
    const bool leaving = isSelect(hero);
    // One search serves both directions: a leaving hero is looked up itself, a joining one looks
    // for the first empty slot. From {4, 0}, pressing 7 gives {4, 7}, and pressing 4 then gives
    // {0, 7}, so the remaining hero keeps its place. Finding nothing means that both slots are
    // taken.
    const auto slot = std::ranges::find(selectHero_, leaving ? hero : 0);
    if (slot == selectHero_.end()) return toast("探索未知已满");
    // Only joining needs stamina; a hero can be taken out at any level.
    if (!leaving && env.g_heroMsg->getHeroMsg(hero).bzTli < treasure().needTiliValue)
        return toast(config<cfg::role_D>(hero).name + "体力不足");
    *slot = leaving ? 0 : hero;
    row->setPage("c2", !leaving);
    setTSHeroItem(slot - selectHero_.begin() + 1);
}

void ComponentShaoDang::offerStamina(Int hero) const {
    if (env.g_heroMsg->getHeroMsg(hero).bzTli >= kFullStamina) return toast("该英雄体力已满");
    // The diamonds are tested after the confirmation, so the test sees the amount held at that
    // moment.
    confirm("是否花费30钻石恢复该英雄体力", [this, hero] {
        if (app.g_baseConTrol->resEnough(g_resCfgId::diamond, kStaminaPrice))
            env.requests->request_getHeroMsg({HeroRequest::restoreStamina, hero});
    });
}

// The wait.

void ComponentShaoDang::setTsTime() {
    // playVideo's callback comes here too, without the state check of startRe.
    if (treasure().nStarTime <= 0) return;
    showNews();
    dots_ = 1;
    // Scheduled before the first tick, because a tick that finds no time left stops the timer; in
    // the opposite order it would keep running. The direct tick fills the labels without waiting a
    // second.
    scheduleTime::scheduleForever(child("tsTime"), 1, [this] { tick(); });
    tick();
}

void ComponentShaoDang::tick() {
    const double left = secondsLeft();
    dots_ = dots_ % 4 + 1;
    child("tsTime").setText(getStrTimeByS(left));
    child("n89").setText("正在探索中" + std::string(dots_, '.'));
    if (left <= 0) scheduleTime::stopScheduleForever(child("tsTime"));
    // Reports the end once, when the time first runs out. An answer that leaves the exploration
    // running leads through startRe back to this method, and without the flag that would send
    // another request at once. If the time left becomes positive again, the flag is cleared and a
    // later end is reported anew.
    const bool reported = std::exchange(timeUpSent_, left <= 0);
    if (left <= 0 && !reported) send(DispatchRequest::timeUp);
}

// Two invented news lines, kept in the store so that they stay the same for 900 seconds, even when
// the window is reopened. The keys hold no treasure id, so all treasures share them. The age is
// part of the stored text and does not advance.
void ComponentShaoDang::showNews() const {
    const bool stale = now() - app.store.getInteger(kNewsTimeKey) > kNewsSeconds;
    if (stale) app.store.setInteger(kNewsTimeKey, now());
    for (const Int line : {1, 2}) {
        const std::string key = concat("tsShiTimeStr", line);
        if (stale) {
            Random& random = app.cosmeticRandom;
            const Int age =
                line == 1 ? random.between(1, kNewsSeconds / 2) : random.between(kNewsSeconds / 2, kNewsSeconds);
            const auto& news = config<cfg::cnStr_D>(random.between(kFirstNews, kLastNews));
            app.store.setString(key, concat("(", getStrTimeByS4(static_cast<double>(age)), "前)", news.des));
        }
        child("shijianDec", line).setText(app.store.getString(key));
    }
}

// The buttons.

void ComponentShaoDang::setBtn() {
    onPress("btnGotoD", [this] {
        // 0 marks an empty slot, so this holds until both are filled.
        if (isSelect(0)) return toast("需要派出2个英雄");
        send(DispatchRequest::send, chosen());
    });
    onPress("btnGoto1", &ComponentShaoDang::offerToFinish);
    onPress("btnGet", [this] { send(DispatchRequest::claim); });

    const bool event = env.g_HDMsg->getTbHDMsg().hdCfgID == kVideoEvent;
    onPress("btnAds", [this, event] { playVideo(event ? g_tbAdsReward::adsHDNum : g_tbAdsReward::adsHDNumBZ); });
    if (event) {
        // The timer is set before the first showEventVideo, which stops it when there is no
        // cooldown to count down.
        scheduleTime::scheduleForever(child("asdtime"), 1, [this] { showEventVideo(); });
        return showEventVideo();
    }
    // Two videos counted today leave 3; at 0 the page without a video is shown.
    const Int left = kDailyVideos - countedToday(app, g_TaskStatisticsType::Daily_adsBaozhangNum);
    child("asdtimeD").setText(concat("今日次数：", left));
    setPage("c4", left > 0 ? VideoPage::daily : VideoPage::none);
}

void ComponentShaoDang::offerToFinish() const {
    const Int cost = app.g_baseConTrol->mathNeedZsByTime(secondsLeft());
    // Cost and treasure are captured when the question opens, so the player is charged what the
    // text says, for the treasure it was asked about, even if bzID_ has changed since.
    confirm(concat("是否花费", cost, "钻石立刻完成探索"), [this, cost, site = bzID_] {
        if (app.g_baseConTrol->resEnough(g_resCfgId::diamond, cost))
            env.requests->request_BZContorl(DispatchRequest::finishNow, site, {});
    });
}

void ComponentShaoDang::playVideo(Int kind) {
    // Registered before the video starts. The window may be closed by the time it ends; then only
    // the toast appears.
    app.rewardedAds->setADSFunc(kind, guard([this] {
                                    if (shown()) {
                                        setTsTime();
                                        setBtn();
                                    }
                                    toast("宝藏时间减少");
                                }));
    app.rewardedAds->g_API_playAds(kind, bzID_);
}

void ComponentShaoDang::showEventVideo() const {
    ui::Widget& label = child("asdtime");
    // The seconds until the next video: a last one 100 seconds ago leaves 200, and one 400 seconds
    // ago gives -100, which counts as ready.
    const Int wait =
        saturatingDifference(kVideoCooldown, saturatingDifference(now(), storedValue(app, otherDBMsgID::adsHDTime)));
    setPage("c4", !env.screens->hdStatu() ? VideoPage::none : wait > 0 ? VideoPage::coolingDown : VideoPage::event);
    if (wait > 0) return label.setText("冷却：" + getStrTimeByS(static_cast<double>(wait)));
    label.setText(concat("播放视频广告(", storedValue(app, otherDBMsgID::adsHDNum), ")"));
    scheduleTime::stopScheduleForever(label);
}

}  // namespace lair::leftover
