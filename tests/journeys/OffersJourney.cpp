// Area: rewards
#include "app/common/WndMgr.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/panle/GMcPanle.h"
#include "devserver/Feature.h"
#include "platform/ui/List.h"
#include "player/formulas/Offers.h"
#include "player/formulas/Vip.h"
#include "proto/request_cmdMsg.h"
#include "public/text/Calendar.h"
#include "support/GuideSteps.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using devserver::Call;
using testing::ElementsAre;

// Checks what offers, VIP rewards and the GM tool give, what they cost and when they refuse. Tests
// log in through enter, change the server's records through grant, and compare goods and diamonds
// with values noted beforehand. Several send a request directly after the button has been tried,
// to show that the refusal does not depend on the button. The GM tests fill in the tool through
// command and switch accounts to see what the receiver gets.
constexpr double kVideoSeconds = 12;
constexpr Int kDailyDiamonds = 1;
constexpr Int kBagOfDiamonds = 3;
constexpr Int kSixVouchers = 9;
constexpr Int kAdFreeCardOffer = 16;
constexpr Int kTimedStones = 52;

struct OffersJourney : SettlingJourney {
    void enter(Account account) {
        player.logIn(account);
        press("btn1");
    }
    // Needed after leaveFor, because the dialog about the offline gains has to be confirmed before
    // the next press.
    void acceptOfflineGains() {
        player.wait(2);
        player.pressText("确定");
    }
    // The grant happens on the server, and settle lets the client catch up before the caller reads
    // its records.
    void grant(Int cfgId, Int amount) {
        server->act(player.userId(), [&](Call& call) { call.grant(cfgId, amount); });
        settle();
    }

    /// Fills in the GM tool and carries it out.
    void command(std::string_view tab, std::string_view id, std::string_view number, std::string_view third = "") {
        press(tab);
        player.type("textGoods", id);
        player.type("textNum", number);
        player.type("textDropID", third);
        press("quedingBtn");
    }
    std::size_t commandsSent() { return rig.sockets().sent<proto::request_cmdMsg>().size(); }
};

TEST_F(OffersJourney, AGameMasterGrantsVouchersBuysThePackOnceAndClaimsTheVipLevelItBrings) {
    // The records are prepared before the login. 3440 points are 60 short of the 3500 for V7,
    // which is what the six vouchers of the pack must bring.
    server->act(devserver::kVeteranId, [](Call& call) {
        call.player.goodsTbMsg.erase(GoodsId::voucher);
        call.player.resources[g_resCfgId::jifen] = 3440;
    });
    enter(Account::Veteran);
    press("BtnGG");
    press("djz");
    player.type("textNum", "6");
    // No name has been fetched yet, so this press must be refused; the same press after getNameBtn
    // goes through with the 6 still in the field.
    press("quedingBtn");
    EXPECT_TRUE(told("请获取玩家名字"));
    player.type("playerID", "1000");
    press("getNameBtn");
    EXPECT_EQ(player.text("name"), "黑石塔老魔");
    press("quedingBtn");
    EXPECT_EQ(goods(GoodsId::voucher), 6);
    press("clockBtn");

    open("福利", "贵宾");
    EXPECT_EQ(player.text("textNext"), "再得60积分升到V7");
    EXPECT_EQ(player.row("ryList", 7).page("c1"), 3);
    EXPECT_EQ(player.get("ryList").as<ui::List>().count(), 10);
    // Sent past the button, so the server itself has to refuse a level that has not been reached.
    requests().request_msgString(ValueRequest::claimVipReward, {}, 7);
    EXPECT_TRUE(told("贵宾等级不足"));

    open("福利", "新手礼包");
    const double before = diamonds();
    press("btnMain3");
    EXPECT_EQ(goods(GoodsId::voucher), 0);
    EXPECT_EQ(diamonds(), before + 500);
    EXPECT_EQ(player.text("btnMain3"), "已购买");
    // Six new vouchers rule out a lack of vouchers as the reason for the refusal, and they must
    // still be there afterwards.
    grant(GoodsId::voucher, 6);
    requests().request_msgString(ValueRequest::buyOffer, {}, kNewcomerOffer);
    EXPECT_TRUE(told("已购买过"));
    EXPECT_EQ(goods(GoodsId::voucher), 6);

    open("福利", "贵宾");
    EXPECT_EQ(player.text("textLev"), "V7");
    const Int herbs = goods(GoodsId::recastHerb);
    pressRow("ryList", 7, "btnGet");
    EXPECT_TRUE(told("领取成功"));
    EXPECT_EQ(player.row("ryList", 7).page("c1"), 0);
    requests().request_msgString(ValueRequest::claimVipReward, {}, 7);
    EXPECT_TRUE(told("已经领取过"));
    // Checked after both claims, so a reward paid twice would show as 1000 instead of 500.
    EXPECT_EQ(goods(GoodsId::recastHerb), herbs + 500);

    grant(g_resCfgId::jifen, 1'000'000);
    open("福利", "贵宾");
    EXPECT_EQ(player.text("textNext"), "已满级");
    EXPECT_EQ(player.get("ryList").as<ui::List>().count(), tbGameConst::maxVip);
}

TEST_F(OffersJourney, TooFewVouchersLeadToTheVoucherList) {
    player.logIn(Account::NewPlayer);
    // The bag costs 30 vouchers, so 29 are one short; the single voucher granted later makes up
    // the price exactly.
    grant(GoodsId::voucher, 29);
    press("resTip2.btn");
    pressRow("list", kBagOfDiamonds, "btnMain3");
    ASSERT_TRUE(player.seesText("要代金卷不足,是否前往购买"));
    player.pressText("确定");
    followGuideTo(rig, 5002);
    doGuideStep(rig);
    EXPECT_EQ(app().g_WndMgr->getTopWndID(), wnd::kVoucherOffers);
    EXPECT_FALSE(player.sees("new_guide"));
    EXPECT_EQ(player.row("czList", kSixVouchers).child("btnMain3").text(), "6元");
    press("closeBtn");

    // Vouchers cannot be had by asking the server directly, even though the list shows them with a
    // price.
    requests().request_msgString(ValueRequest::buyOffer, {}, kSixVouchers);
    EXPECT_TRUE(told("这个礼包不出售"));
    grant(GoodsId::voucher, 1);
    const double before = diamonds();
    open("商城", "超值礼包");
    pressRow("list", kBagOfDiamonds);
    EXPECT_EQ(goods(GoodsId::voucher), 0);
    EXPECT_EQ(diamonds(), before + 1600);
    EXPECT_EQ(me().vipPoints(), 300);
}

TEST_F(OffersJourney, OnAndroidTooFewVouchersLeadToAPlayerGroup) {
    rig.settings.platform = "android";
    enter(Account::NewPlayer);
    open("福利", "新手礼包");
    press("btnMain3");
    ASSERT_TRUE(player.seesText("加入QQ群"));
    player.pressText("确定");
    // No guide step has started: on this platform the player is sent to the group and not to the
    // voucher list.
    EXPECT_EQ(guideStep(rig), 0);
}

TEST_F(OffersJourney, FreeOffersRunOutUntilTheNextDayAndPayAfterTheirTabHasClosed) {
    enter(Account::NewPlayer);
    open("商城", "超值礼包");
    const double before = diamonds();
    // Two claims here and a third below use up the day's three. Each pays 50 diamonds, which makes
    // the 150.
    for (int claim = 0; claim < 2; ++claim) {
        pressRow("list", kDailyDiamonds);
        player.wait(kVideoSeconds);
    }
    EXPECT_EQ(player.row("list", kDailyDiamonds).child("NumText").text(), "(2/3)");
    pressRow("list", kDailyDiamonds);
    // Another window opens while the video is still running, and the reward must arrive all the
    // same.
    app().g_WndMgr->showWnd(wnd::kRole);
    player.wait(kVideoSeconds);
    EXPECT_EQ(diamonds(), before + 150);

    press("resTip2.btn");
    EXPECT_EQ(player.row("list", kDailyDiamonds).page("c1"), 3);
    pressRow("list", kDailyDiamonds);
    EXPECT_TRUE(told("今日已售罄"));
    // Reports a fourth video as watched without the button; the diamonds must stay at 150.
    requests().request_videoAD(1, VideoReport::watched, g_tbAdsReward::chongzhiAds, {}, kDailyDiamonds);
    settle();
    EXPECT_EQ(diamonds(), before + 150);

    player.leaveFor(kSecondsPerDay);
    acceptOfflineGains();
    press("resTip2.btn");
    EXPECT_EQ(player.row("list", kDailyDiamonds).child("NumText").text(), "(0/3)");
}

TEST_F(OffersJourney, ATimedOfferCoolsDownUnlessThePlayerHoldsTheAdFreeCard) {
    enter(Account::Veteran);
    open("商城", "限时免费");
    const Int stones = goods(GoodsId::evolutionMaterial);
    const auto waiting = [this] { return player.row("list", kTimedStones).page("c3") == 1; };
    pressRow("list", kTimedStones);
    player.waitUntil(waiting);
    // The countdown starts from ten minutes, and matching only the first digit of the seconds
    // leaves room for the time the client has taken so far.
    EXPECT_THAT(player.text("nTimeText"), testing::StartsWith("9分5"));
    pressRow("list", kTimedStones);
    EXPECT_TRUE(told("冷却中"));
    // 590 seconds away and up to 20 more on the screen cover the 600 of the cooldown.
    player.leaveFor(590);
    player.waitUntil([&] { return !waiting(); }, 20);
    acceptOfflineGains();
    pressRow("list", kTimedStones);
    player.waitUntil(waiting);

    press("BtnGG");
    press("cz16");
    press("clockBtn");
    open("商城", "限时免费");
    // The claim just above had started a new cooldown, so it is the card that lifts it.
    EXPECT_FALSE(waiting());
    pressRow("list", kTimedStones);
    // Three claims of 50 went through: the first, the one after the cooldown and the one with the
    // card. The press during the cooldown paid nothing.
    EXPECT_EQ(goods(GoodsId::evolutionMaterial), stones + 150);
    press("btnQgg");
    EXPECT_THAT((std::array{player.sees("bought1"), player.sees("bought3")}), ElementsAre(false, true));
}

TEST_F(OffersJourney, APlayerIsNoGameMasterButGetsTheMailOfOne) {
    enter(Account::NewPlayer);
    const std::string newcomer = std::to_string(player.userId());
    const double before = diamonds();
    EXPECT_FALSE(player.sees("BtnGG"));
    // The button is hidden from this player, so the window is opened directly to show that the
    // command is refused as well.
    app().g_GMcPanle->openWnd();
    press("zs3");
    EXPECT_TRUE(told("没有权限"));

    enter(Account::Veteran);
    press("BtnGG");
    player.type("playerID", newcomer);
    command("itemTab5", std::to_string(kAdFreeCardOffer), "");
    EXPECT_TRUE(told("发送成功"));
    player.type("playerID", newcomer);
    command("modeTab2", "11000001", "");
    EXPECT_TRUE(told("请输入数量"));
    command("modeTab2", "12999999", "1");
    EXPECT_TRUE(told("物品不存在"));
    press("checkBtn");
    command("modeTab2", "", "2", "20000050");
    // rbegin() is the mail with the highest key, here the newest.
    EXPECT_EQ(me().mail.rbegin()->second.goodsID, 20000050) << "A mail to all reaches its sender too";

    enter(Account::NewPlayer);
    press("btnMain");
    // One mail holds the card and the other went to all. The two refused commands in between must
    // have left none.
    ASSERT_EQ(me().mail.size(), 2);
    for (const Int row : {0, 1}) {
        player.pressRowAt("mialList", row);
        press("Button");
    }
    // The factor 2 is the number typed into the mail to all.
    EXPECT_EQ(diamonds(), before + 1000 + 2 * 500);
    EXPECT_EQ(me().vipPoints(), 980);
    EXPECT_TRUE(formulas::holdsAdFreeCard(me()));
}

TEST_F(OffersJourney, EveryPageOfTheGmToolGrantsItsKind) {
    enter(Account::Veteran);
    press("BtnGG");
    command("itemTab4", "60100005", "77", "6");
    const equInfo& piece = me().equipment.rbegin()->second;
    EXPECT_THAT((std::array{piece.cfgID, piece.zbLev, piece.yanse}), ElementsAre(60100005, 77, 6));
    // The third field packs three values: "4_30_12" becomes skillNum 4, Level 30 and zhizi 12,
    // while the number 5 becomes yanse.
    command("itemTab8", "86000081", "5", "4_30_12");
    const petInfo& pet = me().pets.rbegin()->second;
    EXPECT_THAT((std::array{pet.yanse, pet.skillNum, pet.Level, pet.zhizi}), ElementsAre(5, 4, 30, 12));
    command("itemTab6", "81000106", "");
    EXPECT_EQ(valueIn(me().runeTbMsg, 81000106), 1);
    command("itemTab2", "90000002", "");
    EXPECT_TRUE(me().collection.contains(90000002));

    command("itemTab7", "3", "2");
    EXPECT_EQ(me().mail.rbegin()->second.goodsID, 810);
    command("itemTab7", "100", "2");
    EXPECT_EQ(me().mail.rbegin()->second.goodsID, 902);
    // The three commands that follow hold input the tool must reject by itself, so the count of
    // sent commands may not change.
    const auto sent = commandsSent();
    command("itemTab7", "101", "0");
    command("itemTab5", "4444", "");
    player.type("playerID", "1000");
    command("modeTab2", "", "");
    EXPECT_EQ(commandsSent(), sent);

    press("checkBtn1");
    press("checkBtn2");
    // Ticking the second box has to clear the first.
    EXPECT_FALSE(player.get("checkBtn1").selected());
    press("quedingBtn");
    EXPECT_THAT(me().mail.rbegin()->second.strDec, ElementsAre(testing::HasSubstr("已经处理完毕")));

    press("modeTab1");
    const Int level = me().level();
    const double points = me().vipPoints();
    for (const auto* button : {"playerAllhero", "playerallSkill", "playerExp", "mapAdd"}) press(button);
    EXPECT_EQ(me().level(), level + 1);
    EXPECT_EQ(me().vipPoints(), points + 500);
    EXPECT_TRUE(me().collection.contains(95000002));
}

}  // namespace
}  // namespace lair::test
