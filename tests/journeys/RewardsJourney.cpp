// Area: rewards
#include "app/control/gNodeConTrol.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/shop_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "platform/ui/ProgressBar.h"
#include "player/formulas/Rewards.h"
#include "proto/request_geDaliyMsg.h"
#include "proto/request_getShopMsg.h"
#include "public/define/RequestCodes.h"
#include "public/text/Calendar.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using namespace g_TaskStatisticsType;
using devserver::Call;
using devserver::Deed;
using testing::HasSubstr;

// Covers the video's countdown from 10 to 0 with a little to spare.
constexpr double kVideoSeconds = 12;

// Plays the reward panels as the veteran. Tests arrange the server's record with prepare, open a
// panel with enter, and then check what the screen shows and what the client's record holds.
// Requests sent directly reach the refusals that the panel's own buttons would not lead to.
struct RewardsJourney : SettlingJourney {
    /// Changes the veteran before the login.
    void prepare(const std::function<void(Call&)>& change) { server->act(devserver::kVeteranId, change); }
    // With a ticket in the bag the video is skipped, so tests about watching one remove the
    // tickets before the login.
    void dropSkipTickets() {
        prepare([](Call& call) { call.player.goodsTbMsg.erase(GoodsId::adSkipTicket); });
    }

    void enter(std::string_view group, std::string_view button) {
        player.logIn(Account::Veteran);
        player.press("btn1");
        open(group, button);
    }
    // The page of a row's controller stands for the state the row shows, such as open, claimed or
    // missed.
    int pageOf(std::string_view list, Int row, std::string_view controller = "c1") {
        return player.row(list, row).page(controller);
    }
};

TEST_F(RewardsJourney, ARefusedMailStaysClaimableAndAGrantedOneDoesNot) {
    player.logIn(Account::Veteran);
    press("btn1");
    press("btnMain");
    const auto setStatus = [this](Int status) {
        // Takes the mail with the highest key, so the veteran must have at least one.
        prepare([status](Call& call) { call.player.mail.rbegin()->second.status = status; });
    };
    // The server now regards the mail as read and refuses the claim. The button has to survive
    // that refusal, because the second press succeeds once the status is back.
    setStatus(mailInfo::kRead);
    press("Button");
    EXPECT_TRUE(told("没有可领取的物品"));
    setStatus(mailInfo::kUnread);
    press("Button");
    EXPECT_TRUE(told("领取物品"));
    EXPECT_FALSE(player.sees("Button"));
}

TEST_F(RewardsJourney, SettingsReachTheDeviceAndTheServer) {
    enter("设置", "设置");
    press("checkBtnClose2");
    EXPECT_TRUE(told("加速开启"));
    press("checkPetBtn7");
    EXPECT_EQ(me().lists[tbIntegerKEy::cwFj][7], 1);
}

TEST_F(RewardsJourney, SignInAndMakeUpDaysByVideoUpToTheLimit) {
    // Without tickets the make-up day needs a real video, and the ten tickets earned below can be
    // counted from zero.
    prepare([](Call& call) {
        call.player.goodsTbMsg.erase(GoodsId::adSkipTicket);
        call.player.resources[g_resCfgId::jifen] = 0;
    });
    enter("福利", "签到");
    // One day for each state: 12 is today and open, 9 was missed, 1 is signed, and 13 is still to
    // come.
    EXPECT_THAT((std::array{pageOf("qdList", 12), pageOf("qdList", 9), pageOf("qdList", 1), pageOf("qdList", 13)}),
                testing::ElementsAre(0, 1, 2, 3));

    const Int fruit = goods(GoodsId::beastFruit);
    pressRow("qdList", 9, "btnMain2");
    // Pressing only starts the video; the day stays missed until the video has ended.
    EXPECT_EQ(pageOf("qdList", 9), 1);
    player.wait(kVideoSeconds);
    EXPECT_EQ(pageOf("qdList", 9), 2);
    EXPECT_EQ(goods(GoodsId::beastFruit), fruit + 4000);
    pressRow("qdList", 5, "btnMain2");
    EXPECT_TRUE(told("每天只能补签1次"));

    pressRow("qdList", 12, "btnMain0");
    EXPECT_TRUE(told("签到成功"));
    EXPECT_EQ(goods(GoodsId::adSkipTicket), 10);
    EXPECT_FALSE(player.sees("btnDouble"));
    // These requests go past the panel, so the refusals come from the server's rules: today is
    // signed already, and day 5 has no watched video behind it.
    requests().request_getqianDaoMsg(SignInRequest::sign);
    EXPECT_TRUE(told("已经签到过了"));
    requests().request_getqianDaoMsg(SignInRequest::sign, 5);
    EXPECT_TRUE(told("补签需要观看广告"));
}

TEST_F(RewardsJourney, WaitOutDoubleAndCollectATreasure) {
    enter("福利", "宝藏");
    EXPECT_EQ(player.text("textName"), "4.铁匠的旧炉");
    player.wait(2);
    // The text stops after the first digit of the seconds, so the check does not depend on the
    // exact second.
    EXPECT_THAT(player.text("decPanle.textTime"), HasSubstr("探索中...2分5"));
    requests().request_getBaozangMsg(TreasureRequest::collect, 4);
    EXPECT_TRUE(told("还没有探索完毕"));
    requests().request_getBaozangMsg(TreasureRequest::doubleReward, 4);
    EXPECT_TRUE(told("请先观看广告"));

    press("btnShuang");
    EXPECT_TRUE(told("双倍宝藏"));
    EXPECT_EQ(player.text("decPanle.textGoods"), "【精铁】x1600");
    press("btnShuang");
    EXPECT_TRUE(told("已经是双倍"));

    // Less than three minutes were left, so 180 seconds finish the search.
    player.wait(180, 1);
    const Int iron = goods(GoodsId::refinedIron);
    press("btnget");
    EXPECT_EQ(goods(GoodsId::refinedIron), iron + 1600);
    EXPECT_EQ(pageOf("bzList", 4), 1);
    // Collecting moves the panel on to the next treasure, whose own waiting time has only begun.
    EXPECT_EQ(player.text("textName"), "5.学者的书房");
    EXPECT_FALSE(player.canPress("btnget"));
    EXPECT_THAT(player.row("bzList", Int{13}).child("textGoods").text(), HasSubstr("(套装)x1"));
}

TEST_F(RewardsJourney, ADailyTaskCountsItsDeedsAndPaysOnce) {
    // Fixed tasks replace the veteran's own, so that the deeds below have known effects. The third
    // asks for level 999 and stays open throughout.
    prepare([](Call& call) {
        call.player.dailyTasks = {{1, {.id = 1, .cfgID = 16, .reward = 1, .maxCount = 4}},
                                  {2, {.id = 2, .cfgID = 13, .reward = 2, .maxCount = 1}},
                                  {3, {.id = 3, .cfgID = kReachLevelTask, .reward = 3, .maxCount = 999}}};
    });
    enter("日常", "每日任务");
    EXPECT_EQ(player.rowAt("lilianList", 0).text(), "3.角色等级达到999级");
    EXPECT_EQ(player.rowAt("lilianList", 2).text(), "1.获得一枚符文(0/1)紫色");

    // The first task wants one purple rune, and its maxCount of 4 is the quality needed, not a
    // number of runes. A rune of quality 3 leaves it open; those of quality 5 complete it later.
    prepare([](Call& call) { record(call, Deed::runeGained, 1, 3); });
    prepare([](Call& call) { record(call, Deed::islandGrabbed); });
    settle();
    // The badge comes from the second task, which the island deed finished, as the first is still
    // not claimable.
    EXPECT_EQ(player.row("topbtnList2", G_MaoPaoMsgType::Daliy).page("c2"), 1);
    EXPECT_FALSE(formulas::isClaimable(me().dailyTasks[1]));
    prepare([](Call& call) { record(call, Deed::runeGained, 2, 5); });
    settle();
    open("日常", "每日任务");

    const double before = diamonds();
    const auto dailyBar = [&] {
        // The cast to a reference throws if the widget is not a progress bar, so a changed layout
        // fails loudly.
        const auto& bar = dynamic_cast<ui::ProgressBar&>(player.get("barExp"));
        return std::pair(bar.value(), bar.max());
    };
    const auto barBefore = dailyBar();
    pressRow("lilianList", 1, "btnMain3");
    EXPECT_EQ(diamonds(), before + 30);
    EXPECT_EQ(me().value(otherDBMsgID::daliyExp), 310);
    EXPECT_NE(dailyBar(), barBefore) << "the level above the list counts the claim at once";
    EXPECT_EQ(pageOf("lilianList", 1), 2);

    rig.sockets().frames.clear();
    // Clicks the widget itself on a row already claimed. The client must stay silent, and the
    // direct request after it shows that the server refuses as well.
    player.row("lilianList", Int{1}).child("btnMain3").click();
    settle();
    EXPECT_THAT(rig.sockets().sent<proto::request_geDaliyMsg>(), testing::IsEmpty());
    requests().request_geDaliyMsg(DailyTaskRequest::claim, 1);
    EXPECT_TRUE(told("奖励已经领取"));
    requests().request_geDaliyMsg(DailyTaskRequest::claim, 3);
    EXPECT_TRUE(told("任务还没有完成"));
}

TEST_F(RewardsJourney, TheFiftyFirstSwapOfACardHolderNeedsARealVideo) {
    enter("日常", "每日任务");
    prepare([](Call& call) {
        call.countLifetime(Achivement_AdsBuy, 3);
        // Leaves the counter one short of the limit: the first swap is the last without a video,
        // and the second has to show one.
        call.countDaily(Daily_lilianAdsNum, 0, kSwapsWithoutVideo - 1);
    });
    settle();
    Int kind = me().dailyTasks[3].cfgID;
    pressRow("lilianList", 3, "btnDel");
    EXPECT_TRUE(told("任务更换完成"));
    EXPECT_NE(me().dailyTasks[3].cfgID, kind);
    kind = me().dailyTasks[3].cfgID;

    player.wait(1.1);
    pressRow("lilianList", 3, "btnDel");
    player.pressText("确定");
    player.press("btn2");
    // Five seconds into the video the task must still be the old one.
    player.wait(5);
    EXPECT_EQ(me().dailyTasks[3].cfgID, kind);
    player.wait(kVideoSeconds);
    EXPECT_NE(me().dailyTasks[3].cfgID, kind);
    // The counter starts over with the watched video instead of passing the limit.
    EXPECT_EQ(me().dailyCount(Daily_lilianAdsNum), 1);
}

TEST_F(RewardsJourney, ClaimingAChapterOpensTheNextUntilNoneIsLeft) {
    enter("日常", "成就");
    EXPECT_EQ(player.rowAt("cjList", 4).text(), "角色达到75级(当前：205)");
    EXPECT_EQ(player.text("textReward4"), "4.【守塔人战甲】");
    const double before = diamonds();
    press("ComponentCJpanle.btnMain3");
    EXPECT_EQ(diamonds(), before + 500);
    EXPECT_EQ(player.text("n202"), "成就第6章节：");
    EXPECT_EQ(player.get("ComponentCJpanle").page("c1"), 1);
    press("ComponentCJpanle.btnMain3");
    EXPECT_TRUE(told("还有成就没有完成"));

    prepare([](Call& call) {
        // Moves the veteran on to the last chapter and adds the pets caught, so that the next
        // claim leaves nothing to open.
        record(call, Deed::petCaught, 40);
        call.player.values[otherDBMsgID::chengjiuLev] = 12;
    });
    press("ComponentCJpanle.btnMain3");
    EXPECT_TRUE(player.seesText("已完成全部章节"));
    // The reward of the last chapter must not stay on the panel.
    EXPECT_EQ(player.get("ComponentCJpanle").child("textReward1").text(), "");
}

TEST_F(RewardsJourney, BuyAndRefreshTheShopUpToTheLimit) {
    enter("商城", "商店");
    // Fetched before anything is bought or refreshed, because a refresh may put another offer in
    // this place while the sums below still need this price.
    const auto& offer = sampleTables().rowOrBlank<cfg::shop_D>(me().shop[1].cfgID);
    const double before = diamonds();
    const Int held = goods(offer.value4);
    press("btnBuy");
    EXPECT_EQ(diamonds(), before - offer.value11);
    EXPECT_EQ(goods(offer.value4), held + offer.value6);
    EXPECT_EQ(pageOf("shopList", 1, "c3"), 1);
    press("btnBuy");
    EXPECT_TRUE(told("已购买"));

    prepare([](Call& call) { call.player.resources[g_resCfgId::coin] = 0; });
    pressRow("shopList", 3);
    press("btnBuy");
    EXPECT_TRUE(told("金币不足"));
    // The second offer is free for a video, so asking for it without one is refused.
    requests().request_getShopMsg(ShopRequest::buy, 2);
    EXPECT_TRUE(told("请先观看广告"));

    const Int limit = formulas::shopRefreshesPerDay({me(), sampleTables()});
    // Runs limit + 1 times. The last press is refused, which is why only limit refreshes are paid
    // for below.
    for (Int turn = 0; turn <= limit; ++turn) press("ComponentShop.btnMain3");
    EXPECT_TRUE(told("今日刷新次数已满" + std::to_string(limit) + "次"));
    EXPECT_EQ(diamonds(), before - offer.value11 - limit * tbGameConst::reloadShop);
    // A refresh also takes the sold mark off the first place.
    EXPECT_EQ(pageOf("shopList", 1, "c3"), 0);
    EXPECT_EQ(pageOf("shopList", 1), 1);
}

TEST_F(RewardsJourney, AFreeEntryArrivesThoughTheShopWasLeftDuringItsVideo) {
    dropSkipTickets();
    enter("商城", "商店");
    pressRow("shopList", 2);
    EXPECT_EQ(player.text("textRes2"), "免费");
    press("btnBuy");
    // Leaves the shop while the video is still playing; the purchase has to go through without its
    // panel.
    player.press("btn2");
    player.wait(kVideoSeconds);
    EXPECT_TRUE(me().shop[2].bought());
}

TEST_F(RewardsJourney, AnEmptyShopAsksOnceAndALateAnswerCoversNoOtherPanel) {
    enter("日常", "成就");
    prepare([](Call& call) { call.player.shop.clear(); });
    player.pressRowWithText("topbtnList", "商城");
    player.wait(1);
    // An empty answer must not make the panel ask again and again.
    EXPECT_EQ(rig.sockets().sent<proto::request_getShopMsg>().size(), 1);
    EXPECT_TRUE(player.seesText("商店暂时没有货物"));

    open("福利", "签到");
    // The answer arrives while the sign-in panel is open and must not bring the shop back over it.
    requests().request_getShopMsg(ShopRequest::refresh);
    settle();
    EXPECT_FALSE(player.sees("ComponentShop"));
}

TEST_F(RewardsJourney, TheNextDayRenewsOffersAndLimits) {
    enter("商城", "商店");
    press("ComponentShop.btnMain3");
    press("btnBuy");
    open("日常", "每日任务");
    pressRow("lilianList", 1, "btnMain3");
    open("福利", "签到");
    // With every treasure collected, only the change of day can make the first one current again.
    prepare([](Call& call) {
        for (auto& [id, treasure] : call.player.treasures) treasure.status = treasureInfo::kCollected;
    });

    rig.clock().advance(kSecondsPerDay);
    // Eleven seconds span a whole ten-second heartbeat, which gives the client time to notice the
    // new day.
    player.wait(11);
    EXPECT_EQ(pageOf("qdList", 12), 1);
    EXPECT_EQ(pageOf("qdList", 13), 0);
    EXPECT_EQ(me().dailyCount(Daily_reloadShopNum), 0);
    EXPECT_FALSE(me().shop[1].bought());
    EXPECT_NE(me().dailyTasks[1].status, kTaskClaimed);
    EXPECT_EQ(formulas::currentTreasure(me()), 1);

    // Day 12 plus 1 plus 18 makes 31, one past a run of 30 days, so sign-in begins again at day 1
    // with no days signed.
    rig.clock().advance(18 * kSecondsPerDay);
    player.logInAgain();
    EXPECT_EQ(formulas::signInDay(me()), 1);
    EXPECT_THAT(me().signInDays, testing::IsEmpty());
    EXPECT_EQ(app().g_gNodeConTrol->getMaoPaoMsgFunc(G_MaoPaoMsgType::loginReward), 1);
}

}  // namespace
}  // namespace lair::test
