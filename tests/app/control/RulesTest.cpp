// Area: player
#include "../gData/RecordsFixture.h"
#include "app/common/ServerClock.h"
#include "app/control/baseConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/control/roleAttConTrol.h"
#include "app/control/taskConTrol.h"
#include "app/control/zbContorl.h"
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "platform/storage/KeyValueStore.h"
#include "proto/request_mail.h"
#include "proto/request_msgString.h"
#include "proto/request_time.h"
#include "proto/response_taskInfo.h"
#include "public/define/RequestCodes.h"

namespace lair::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Base for tests that drive the game's controllers on prepared records and then look at texts,
// toasts, requests or the records themselves. The controllers share those records, so a test sets
// them up before it calls the rule in question.
class GameRules : public RecordsFixture {
protected:
    // Listeners are registered against this window and the ticker does not run without it, so
    // tests call this before either.
    Window& openField() {
        windows().openWnd(wnd::kBattle);
        return *windows().getWnd(wnd::kBattle);
    }
    Int valueRequests(Int code) {
        return std::ranges::count(sent<proto::request_msgString>(), code, &proto::request_msgString::nType);
    }

    baseConTrol& base = *app().g_baseConTrol;
};

TEST_F(GameRules, WhatThePlayerCannotAffordIsRefusedWithAToast) {
    // Amounts are given as text because this one does not fit a signed 64-bit integer. A double
    // could not tell it from the price below that is higher by one, so the comparison has to be
    // exact.
    base.setBaseMsg(g_resCfgId::coin, "10000000000000000001");
    EXPECT_TRUE(base.resEnough(g_resCfgId::coin, "10000000000000000001"));
    EXPECT_TRUE(base.resEnough(g_resCfgId::shuijin, 0));
    // The third argument keeps the refusal silent, which is why no toast may exist yet. The same
    // call without it further down does show one.
    EXPECT_FALSE(base.GoodsEnough(GoodsId::refinedIron, 1, true));
    EXPECT_THAT(player.toasts(), IsEmpty());

    EXPECT_FALSE(base.resEnough(g_resCfgId::coin, "10000000000000000002"));
    EXPECT_FALSE(base.GoodsEnough(GoodsId::refinedIron, 1));
    player.wait(0.5);
    EXPECT_TRUE(player.sawToast("金币不足") && player.sawToast("精铁不足"));
}

TEST_F(GameRules, ResourceTextsFollowTheAmountAndOutliveEachOther) {
    Window& field = openField();
    base.setItemCallback(g_resCfgId::coin, wnd::kBattle, 2, field.child("extra"));
    base.setBaseMsg(g_resCfgId::coin, "99");
    EXPECT_EQ(field.child("extra").text(), "99");

    // The widget goes away while its callback is still registered. The later amounts must then
    // reach the remaining texts without touching it.
    field.child("extra").removeFromParent();
    player.frame();
    base.setBaseMsg(g_resCfgId::coin, "12345");
    base.setBaseMsg(g_resCfgId::shuijin, "12345");
    // 12345 is cut to 12.34k and not rounded up to 12.35k. The other resource still shows the same
    // amount in full.
    EXPECT_EQ(field.child("resTip1").text(), "12.34k");
    EXPECT_EQ(field.child("resTip3").text(), "12345");
}

TEST_F(GameRules, TheTickerKeepsItsTimetableForTenMinutes) {
    records().roleTbMsg[RoleAttMsg::level] = "1";
    records().lists[tbIntegerKEy::fubenCurLev] = {3};
    app().serverClock->g_setCursvTime(1000);
    base.scheduGameTime();
    player.wait(5);
    EXPECT_EQ(app().serverClock->g_getCursvTime(), 1000) << "there is no battle field yet";

    openField();
    base.scheduGameTime();
    player.wait(3.5);
    // Starting again must replace the running ticker, not add a second one, or the clock would
    // advance two seconds at a time.
    base.scheduGameTime();
    player.wait(600.5);

    // Three full seconds before the restart and 600 after it make 1000 + 603. The half second left
    // over at the restart is lost.
    EXPECT_EQ(app().serverClock->g_getCursvTime(), 1603);
    EXPECT_EQ(rig.store().getInteger("onlineTime"), 603);
    const auto heartbeats = sent<proto::request_time>();
    ASSERT_EQ(heartbeats.size(), 60);
    // The ten seconds are counted from the restart at 1003, so the first heartbeat carries 1013.
    // The three seconds before the restart do not count towards it, and 600 seconds give 60
    // heartbeats.
    EXPECT_EQ(heartbeats.front().nValue2, 1013);
    EXPECT_EQ(sent<proto::request_mail>().size(), 2) << "once after each start";
    EXPECT_EQ(valueRequests(ValueRequest::newcomerReminder), 1 + 3);
    // Ten minutes with three reports in each.
    EXPECT_EQ(valueRequests(ValueRequest::reportValue), 10 * 3);
    EXPECT_EQ(records().addCoinXY, 5);
}

TEST_F(GameRules, AttributeTextsAreRewrittenWhenAnyOfTheirKeysChanges) {
    ui::Widget& text = openField().child("attribute");
    roleMsg& role = *app().g_roleMsg;
    // The order matters: the record of changes is emptied first, then the value is set, and the
    // last call passes the change on to the registered texts.
    const auto change = [&](Int key, Int value) {
        role.cleanChangeAttTbMsg();
        role.setRoleTbMsgOne(key, value);
        role.ChangeAttTbMsg();
    };
    role.setRoleTbMsgOne(RoleAttMsg::speed, 15);
    // Registering writes the text at once from the current value, before any change is announced.
    app().g_roleAttConTrol->registerAttLisener(RoleAttMsg::speed, wnd::kBattle, text);
    EXPECT_EQ(text.text(), "15/0.1");

    // The text was registered for speed, yet a change of the percentage key must rewrite it too:
    // 15 raised by 50 percent is 22.5, shown as 22.
    change(getAttPctKey(RoleAttMsg::speed), 50);
    EXPECT_EQ(text.text(), "22/0.1");

    // Listeners are dropped for the whole window, so the next change leaves the old text standing.
    app().g_roleAttConTrol->delRegisterAttLisener(wnd::kBattle);
    change(RoleAttMsg::speed, 100);
    EXPECT_EQ(text.text(), "22/0.1");
}

TEST_F(GameRules, AChangeRebuildsOnlyTheFightersThatItTouches) {
    std::vector<std::string> rebuilt;
    app().recordHooks->reloadMyRoleMsg = [&] { rebuilt.emplace_back("role"); };
    app().recordHooks->reloadPet = [&] { rebuilt.emplace_back("pets"); };
    app().recordHooks->reloadPetMsg = [&](Int slot, bool) { rebuilt.push_back(concat("slot ", slot)); };
    // In both lists the first entry is idle and the second is in use: pet 2 fights in slot 4 and
    // piece 2 is worn.
    records().pets = {{1, {}}, {2, {.batIndex = 4}}};
    records().equipment = {{1, {}}, {2, {.inRole = 1}}};
    const mathConTrol& math = *app().g_mathConTrol;

    // Ids 1 and 404 must rebuild nothing, the former because it is not in use and the latter
    // because it does not exist.
    for (const Int id : {1, 2, 404}) {
        math.reloadPetOne(id);
        math.reloadRoleByZb(id);
    }
    math.changAttReloadMsg(0);
    // The log is emptied as it is compared, so the check at the end sees only the calls that
    // follow.
    EXPECT_THAT(std::exchange(rebuilt, {}), ElementsAre("slot 4", "role"));

    small::learn(records(), small::kAuraTalent);
    math.changAttReloadMsg(small::kAuraAttribute);
    math.changAttReloadMsg(small::kAuraAttribute);
    EXPECT_THAT(rebuilt, ElementsAre("pets", "role", "pets", "role"));
    // Two calls still give 5 and not 10, so the bonus is worked out afresh each time and not added
    // to the last result.
    EXPECT_EQ(records().tbPetAddAttMsg[RoleAttMsg::wlDps], 5);
}

TEST_F(GameRules, PushedCountersCountOnlyAfterTheFullState) {
    taskConTrol& tasks = *app().g_taskConTrol;
    const auto answer = [&](Int kind, const Keyed<Int>& counters) {
        tasks.taskInfo({.itype = kind, .taskStatisticsInfo{{toWire(counters, &proto::taskStatisticsInfo::num)}}});
    };
    answer(100, {{70, 1}});
    // A push that comes before the full state is ignored. The empty result means that the number
    // is not known yet, which differs from a known 0.
    EXPECT_EQ(tasks.getTaskFinishNum(70), std::nullopt);

    // Kind 0 carries the full state and kind 100 a later push. A counter key can hold a task and
    // its part: 50504 is task 505 with part 4, and 14000001 below belongs to achievement 14.
    answer(0, {{70, 2}, {50504, 3}});
    answer(100, {{14000001, 4}});
    EXPECT_EQ(tasks.getTaskFinishNum(70, 9), 2);
    EXPECT_EQ(tasks.getTaskFinishNum(505, 4), 3);
    EXPECT_EQ(tasks.getAchivementFinishNum(14), 4);

    // A new full state replaces the old one, pushed counters included, so the achievement falls
    // back to 0.
    tasks.taskInfo({});
    EXPECT_EQ(tasks.getAchivementFinishNum(14), 0);
}

TEST_F(GameRules, AWornSlotShowsOnlyTheGradesAndSocketsThatThePieceHas) {
    // The piece has one graded attribute and two sockets, the first of them empty. The second
    // attribute line and the third socket must therefore stay hidden.
    const equInfo& piece = small::wear(
        records(), 1, {.cfgID = small::kSword, .zbLev = 12, .mainAttLev{4}, .runeNum = 2, .runeMsg{0, small::kRune}});
    const ui::Widget& slot = openField().rootLayout();
    app().g_zbContorl->setZbItem1(piece.id, slot);

    EXPECT_EQ(slot.child("textEquName").text(), "【剑】");
    EXPECT_EQ(slot.child("textEquKLev").text(), "Lv.12");
    EXPECT_EQ(slot.child("stItem1").icon(), "ui://z_Pilst/baoshi0");
    EXPECT_EQ(slot.child("stItem2").icon(), "ui://z_Pilst/baoshi3");
    EXPECT_FALSE(slot.child("stItem3").visible() || slot.child("euqAtt2").visible());
}

}  // namespace
}  // namespace lair::test
