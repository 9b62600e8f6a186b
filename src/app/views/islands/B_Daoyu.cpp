/*
 * Paints the islands screen from the records in `g_daoyuMsg` and sends the player's choices out as
 * requests. Opening either asks for a new list and hides the root, or goes straight to
 * reloadWnd(), which shows the root again. A tab fills `tbDYmsg_` with the islands of one kind,
 * and a slot number is a place in that list, counted from 1. touchIndex() turns the chosen slot
 * into a page of "c2", and grabOrCollect() later reads that page to decide what a press means.
 */
#include "app/views/islands/B_Daoyu.h"

#include <algorithm>

#include "app/common/ClickGuard.h"
#include "app/common/ServerClock.h"
#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/common/scheduleTime.h"
#include "app/control/RewardedAds.h"
#include "app/gData/tbMsg/daoyuMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/guide/newGuideWnd.h"
#include "app/views/islands/RoleLook.h"
#include "app/views/panle/b_helpPanle.h"
#include "app/views/panle/quedingItem.h"
#include "cfg/daoyu_D.h"
#include "config/GameDataMgr.h"
#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Islands.h"
#include "public/define/TaskKeys.h"
#include "public/number/Whole.h"
#include "public/text/Concat.h"
#include "public/text/TimeText.h"

namespace lair {

namespace {

constexpr Int kSlots = 9;
constexpr Int kRecordsTab = 5;
constexpr Int kTabs = 6;
// Asked at second 1000, the same request is held back at 1299 and goes out again at 1300.
constexpr Int kFreshSeconds = 300;
constexpr Int kHelpPage = 4;
constexpr std::string_view kHelpSeenKey = "daoyuHelp";

/// The pages of a slot's "c2". The window's "c2" shares the first three, for what can be done there.
enum Holding { others = 0, resting = 1, own = 2, unclaimed = 3 };
/// The pages of the window's "c3".
enum Sheet { sea = 0, records = 1 };

void showName(ui::Widget& title, const cfg::daoyu_D& row) {
    constexpr Int kUnrestricted = 3;
    constexpr Numbered<Int, 3> kColours{{COLOR::SUCCESS_GREEN, COLOR::BLUE, COLOR::ORANGE_YELLOW}};
    // Type 3 shows a fixed title and leaves the row's name out.
    title.setText(row.nType == kUnrestricted ? "无限制岛屿" : row.name + "岛屿");
    g_setTextColor(title, kColours[row.nType]);
}

}  // namespace

void B_Daoyu::initWnd() {
    for (Int tab = 1; tab <= kTabs; ++tab) {
        onPress(child("topbtnList2").child("item", tab), [this, tab] { touchTopBtn(tab); });
    }
    for (Int slot = 1; slot <= kSlots; ++slot) onPress(child("dyItem", slot), [this, slot] { touchIndex(slot); });
    onPress("btnQD", &B_Daoyu::grabOrCollect);
    onPress("btnQD2", &B_Daoyu::collect);
    onPress("btnYF", [this] {
        const islandInfo* island = chosenIsland();
        if (island) moveTo(*island, IslandRequest::attach, "你已依附其他岛岛主,是否更换", "更换");
    });
    onPress("btnAdd", [this] { confirm("是否播放广告恢复抢夺次数,每天一次", [this] { refillGrabs(); }); });
    // Keeps the stay and its yield counting up while the screen is open, from the stored records
    // and with no request.
    scheduleTime::scheduleForever(child("n182"), 1, [this] { showOwnStay(); });
}

void B_Daoyu::openWnd() {
    // True means that a request has just gone out, so the stored list is too old to show. The root
    // then stays hidden until reloadWnd() runs.
    if (askedAgain(IslandRequest::all, app.g_daoyuMsg->sendTime)) {
        rootLayout().setVisible(false);
    } else {
        reloadWnd();
    }
    settxextBagNum();
    if (app.store.getInteger(kHelpSeenKey, 0) != 0) return;
    // The guide brings a newcomer here with a last word to say: the help comes after it rather than under it.
    app.g_newGuideWnd->afterGuide(guard([this] {
        // Written as the help opens, not when it is queued, so a run that ends during the guide
        // still has the help to come.
        app.store.setInteger(kHelpSeenKey, 1);
        app.g_b_helpPanle->openWnd(kHelpPage);
    }));
}

// `lastAsked` belongs to the caller, so each kind of request has its own waiting time. Zero means
// never asked. The time is taken on sending, not on the answer.
bool B_Daoyu::askedAgain(Int request, Int& lastAsked) const {
    const Int now = app.clock.seconds();
    if (lastAsked != 0 && now - lastAsked < kFreshSeconds) return false;
    app.g_svSendMsgControl->request_daoyuInfo(request);
    lastAsked = now;
    return true;
}

// The records behind the screen.

const islandInfo* B_Daoyu::chosenIsland() const {
    // Slots count from 1 and the list from 0. With four islands on show, slot 4 reads entry 3 and
    // slot 5 gives null.
    if (cutTouchIndex_ > std::ssize(tbDYmsg_)) return nullptr;
    return app.g_daoyuMsg->getTbDaoyuMsg(tbDYmsg_[cutTouchIndex_ - 1]);
}

// Goes by the id stored with the player, which can outlast the stay. moveTo() and showMyRes()
// therefore still check who is on the island.
const islandInfo* B_Daoyu::ownIsland() const {
    return app.g_daoyuMsg->getTbDaoyuMsg(app.player->value(otherDBMsgID::daoyukey));
}

Int B_Daoyu::userId() const {
    return app.g_GameDataMgr->userid.value_or(-1);
}

/// For how long the occupant has been gathering.
Int B_Daoyu::mathZLTime(const islandInfo& island) const {
    // A zero start means that nothing is being gathered. Otherwise the time since the start is
    // kept between 0 and the island's capacity: with a start of 1000 and a capacity of 3600,
    // second 2500 gives 1500, second 9000 gives 3600, and a clock still at 900 gives 0.
    if (island.nTime == 0) return 0;
    return std::max<Int>(std::min(saturatingDifference(app.clock.seconds(), island.nTime),
                                  formulas::islandCapacity(*app.g_cfgMsg, island)),
                         0);
}

// Tabs.

void B_Daoyu::reloadWnd() {
    rootLayout().setVisible(true);
    // Must come before touchTopBtn(), which ends by choosing whatever slot is stored here.
    cutTouchIndex_ = 1;
    touchTopBtn(1);
    showMyRes();
}

void B_Daoyu::touchTopBtn(Int tab) {
    // Comes first because setDaoyuItemAll() filters by the tab that this stores.
    markTab(tab);
    // showMyMsg() turns to the records page itself, and only when it has entries fresh enough to
    // show, so the page must not be changed here.
    if (tab == kRecordsTab) return showMyMsg();
    setPage("c3", Sheet::sea);
    if (tab > kRecordsTab) return toast("本版本暂未开启");
    setDaoyuItemAll();
    touchIndex(cutTouchIndex_);
}

void B_Daoyu::markTab(Int tab) {
    // The old tab is put out before the new one is lit, so pressing the current tab again leaves
    // it lit.
    child("topbtnList2").child("item", curTouch_).setPage("c1", 0);
    child("topbtnList2").child("item", tab).setPage("c1", 1);
    curTouch_ = tab;
    setPage("c1", tab - 1);
}

// The sea.

void B_Daoyu::setDaoyuItemAll() {
    tbDYmsg_.clear();
    for (const auto& [id, island] : app.g_daoyuMsg->getTbDaoyuMsg()) {
        // The first four tabs have the numbers of the island kinds, so the tab serves as the
        // filter.
        if (island.kind() != static_cast<IslandKind>(curTouch_)) continue;
        // The player's island goes to the front, which gives it slot 1 and keeps it from being cut
        // off below. The test compares addresses, so it relies on ownIsland() pointing into the
        // container that this loop walks.
        tbDYmsg_.insert(&island == ownIsland() ? tbDYmsg_.begin() : tbDYmsg_.end(), id);
    }
    if (std::ssize(tbDYmsg_) > kSlots) tbDYmsg_.resize(kSlots);
    for (const Int id : tbDYmsg_) setDaoyuItemOne(id);
}

void B_Daoyu::setDaoyuItemOne(Int islandId) {
    const auto place = std::ranges::find(tbDYmsg_, islandId);
    const islandInfo* island = app.g_daoyuMsg->getTbDaoyuMsg(islandId);
    if (place == tbDYmsg_.end() || !island) return;
    ui::Widget& slot = child("dyItem", place - tbDYmsg_.begin() + 1);

    // The order decides: a resting island counts as resting whoever is on it, and only an occupied
    // one is tested for the player.
    const Holding holding = island->resting()          ? Holding::resting
                            : !island->occupied()      ? Holding::unclaimed
                            : island->houses(userId()) ? Holding::own
                                                       : Holding::others;
    showName(slot.child("title"), app.g_cfgMsg->rowOrBlank<cfg::daoyu_D>(island->cfgID));
    slot.setPage("c1", island->status == islandInfo::kRich ? 0 : island->status == islandInfo::kWorked ? 1 : 2);
    slot.setPage("c2", holding);
    slot.setPage("c4", static_cast<Int>(island->kind()) - 1);
    slot.setPage("c5", holding == Holding::own);
    // The bar is full when `countResTime` reaches the capacity, the same state in which moveTo()
    // refuses to send.
    slot.child<ui::ProgressBar>("barExp").set(island->countResTime, formulas::islandCapacity(*app.g_cfgMsg, *island));
    slot.child("textYifu").setText(concat("依附：", island->tbYifu.size(), "/", islandInfo::kMostAttached));
    if (island->occupied()) {
        showRole(slot, "Test_playerLev", *app.g_cfgMsg, island->tbUserMsg);
        slot.child("Test_playerName").setText(island->tbUserMsg.nickName);
    }
    showOwnStay();
}

void B_Daoyu::touchIndex(Int slot) {
    // The choice is kept even for a slot without an island. chosenIsland() is then null, and
    // grabbing, attaching and collecting do nothing.
    cutTouchIndex_ = slot;
    for (Int each = 1; each <= kSlots; ++each) child("dyItem", each).setPage("c3", each == slot);
    const islandInfo* island = chosenIsland();
    if (!island) return;

    showName(child("chosenName"), app.g_cfgMsg->rowOrBlank<cfg::daoyu_D>(island->cfgID));
    // The window has no page for an unclaimed island. It falls under `others`, which is what lets
    // grabOrCollect() offer to grab it.
    setPage("c2", island->resting() ? Holding::resting : island->houses(userId()) ? Holding::own : Holding::others);
    child("textResdy").setText(island->occupied() ? "对方已采集：" + getStrTimeByS4(mathZLTime(*island)) : "");
    showOwnStay();
}

void B_Daoyu::showOwnStay() {
    const islandInfo* island = chosenIsland();
    // The timer calls this too, whatever is chosen, so it must cope with no island and with one
    // where the player is not staying.
    if (!island || !island->houses(userId())) return;
    const bool attached = island->hasAttached(userId());
    // The island's own start time is the occupant's. An attached player's stay runs from their own
    // arrival instead: arrived at 5000, at 5600 they have stayed 600 seconds.
    const Int sinceArrival =
        saturatingDifference(app.serverClock->g_getCursvTime(), app.player->value(otherDBMsgID::daoyuStarTime));
    const Int seconds = attached ? std::max<Int>(sinceArrival, 0) : mathZLTime(*island);
    child("myDaoTime").setText((attached ? "依附中：" : "占领中：") + getStrTimeByS4(seconds));
    child("n182").setText(app.g_daoyuMsg->daoyuDrop(island->id, seconds));
}

void B_Daoyu::showMyRes() {
    if (app.player->value(otherDBMsgID::daoyukey) <= 0) return setPage("c4", 0);
    const islandInfo* island = ownIsland();
    if (!island) return;
    // The player's record still names the island although they are no longer on it. That is how a
    // lost island is told from a held one.
    const bool lost = !island->houses(userId());
    setPage("c4", lost);
    if (!lost) return;
    // The stay is over, so it is measured to its stored end and not to the present: from 1000 to
    // 4600 the yield is that of 3600 seconds.
    const Int stay = saturatingDifference(app.player->value(otherDBMsgID::daoyuEndTime),
                                          app.player->value(otherDBMsgID::daoyuStarTime));
    child("n195").setText(app.g_daoyuMsg->daoyuDrop(island->id, stay));
}

void B_Daoyu::settxextBagNum() {
    const Int grabs = app.player->dailyCount(g_TaskStatisticsType::Daily_DaoyuGetNum);
    child("txextBagNum").setText(concat("抢夺：", grabs, "/", daoyuMsg::MathqiangduoNUm()));
}

void B_Daoyu::showAnima() {
    auto* burst =
        app.g_gArmature->showArmature("FuncShowExplode", child("dyItem", cutTouchIndex_), {.position = {110, 120}});
    if (burst) burst->setScale(2);
}

// What the player can do.

void B_Daoyu::grabOrCollect() {
    const islandInfo* island = chosenIsland();
    if (!island) return;
    // Goes by the page that touchIndex() set, so the button does what the panel shows. A resting
    // island matches neither branch, and the press does nothing.
    if (page("c2") == Holding::others) {
        moveTo(*island, IslandRequest::grab, "你已是其他岛岛主,抢夺他你将会变更岛屿,是否抢夺", "抢夺");
    } else if (page("c2") == Holding::own && !app.clickGuard->CheckLoginClick()) {
        collect();
    }
}

void B_Daoyu::collect() const {
    const islandInfo* island = chosenIsland();
    if (island) app.g_svSendMsgControl->request_daoyuInfo(IslandRequest::collect, island->id);
}

/// An occupant is asked first, since moving gives their island up.
void B_Daoyu::moveTo(const islandInfo& island, Int request, std::string question, std::string verb) {
    // Copies the id rather than holding the island, because the question may be answered long
    // after this call, when the record may have changed.
    const auto send = [this, request, id = island.id] { app.g_svSendMsgControl->request_daoyuInfo(request, id); };
    // Only the occupant is asked. A player who is merely attached to their island passes on to the
    // check below.
    if (const islandInfo* home = ownIsland(); home && home->userID == userId()) {
        return app.g_quedingItem->openWnd(
            {.dec = std::move(question), .qdFunc = guard(send), .text1 = std::move(verb), .text2 = "取消"});
    }
    // A count equal to the capacity means that the island is worked out: 3599 of 3600 still sends,
    // 3600 of 3600 only shows the toast.
    if (island.countResTime != formulas::islandCapacity(*app.g_cfgMsg, island)) return send();
    toast(request == IslandRequest::grab ? "岛上资源已被开采完毕，无法抢夺" : "岛上资源已被开采完毕，无法依附");
}

void B_Daoyu::refillGrabs() {
    if (app.player->dailyCount(g_TaskStatisticsType::DaoyuGetAdsNum) >= 1) return toast("进日已使用过");
    // The callback is set before the ad starts, so that it is in place when the reward comes and
    // can repaint the count.
    app.rewardedAds->setADSFunc(g_tbAdsReward::QianDuoNum, guard([this] { settxextBagNum(); }));
    app.rewardedAds->g_API_playAds(g_tbAdsReward::QianDuoNum);
}

// The records.

void B_Daoyu::showMyMsg() {
    daoyuMsg& store = *app.g_daoyuMsg;
    // When a request goes out, the page is left as it is, and this must be called again to show
    // the entries. Such a call within the waiting time passes straight through.
    if (askedAgain(IslandRequest::battleLog, store.sendMyMsgTime)) return;
    setPage("c3", Sheet::records);
    const auto& entries = store.getSortTbOldDaoyuMsg();
    child("noRecords").setVisible(entries.empty());
    child<ui::List>("mylist").show(entries.size(), std::bind_front(&B_Daoyu::showRecord, this));
}

void B_Daoyu::showRecord(Int index, ui::Widget& row) const {
    // Numbered from 0, as the results in the log are.
    constexpr Numbered<std::string_view, 4, 0> kDeeds{
        {"前来挑战，被你战败了", "夺取了你的岛屿", "依附在你的岛屿", "击败了你的岛主"}};
    const auto& entries = app.g_daoyuMsg->getSortTbOldDaoyuMsg();
    // The entries are fetched anew for each row, so the index is checked against their present
    // number and not the one given to the list.
    if (index >= std::ssize(entries)) return;
    const islandLogInfo& entry = entries[index];
    const rankUserInfo& visitor = entry.tbUserMsg;

    row.setData(index + 1);
    row.setPage("c2", visitor.id == 0);
    // A visitor without an id has no role, level or time shown, only the page and title for an
    // unknown one.
    if (visitor.id == 0) return row.child("title").setText("未知");
    row.child("title").setText(concat(visitor.nickName, kDeeds[entry.result]));
    showRole(row, "titleBoss", *app.g_cfgMsg, visitor);
    row.child("titleLev").setText(concat(visitor.roleLev, "级"));
    row.child("titleZs").setText(concat("转生", visitor.zuanshilev));
    row.child("titleTime").setText(getStrTime(entry.nTime, app.serverClock->g_getCursvTime(), true));
    row.setPage("c1", std::clamp(entry.result, islandLogInfo::kRepelled, islandLogInfo::kOccupantBeaten));
}

}  // namespace lair
