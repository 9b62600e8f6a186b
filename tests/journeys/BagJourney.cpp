// Area: pets
#include "app/gData/tbMsg/roleMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/bag/B_Bag.h"
#include "devserver/core/Call.h"
#include "devserver/rules/Gifts.h"
#include "platform/ui/List.h"
#include "proto/request_getBaozangMsg.h"
#include "proto/request_getEquMsg.h"
#include "public/text/Concat.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Plays the screens for the bag, equipment, runes, decomposing and inheritance against a local
// server. The fixture empties the veteran's belongings and logs in; find and gain then add items
// on the server and run a frame so that the client takes them in. Tests press buttons as a player
// would and read the client's copy of the records. Where a test has to know what the server kept,
// it logs in again before it reads.
constexpr Int kSword = 60100001;
constexpr Int kWatchHelmet = 61100102;
// Also the number at the end of the widget's name on the role sheet, as in euqItem3.
constexpr Int kHeadSlot = 3;
constexpr Int kAttackRune = 81000100;  ///< plus the level
// Three of these pay 150'000 coins in all.
constexpr Int kPurse = 12005001;

/// The veteran, with nothing worn and nothing in the bag but what a test puts there.
class BagJourney : public Journey {
protected:
    // Clears the belongings before the login, so the client never loads the veteran's usual ones.
    // The worn ids are cleared with the pieces they refer to.
    BagJourney() {
        server->act(devserver::kVeteranId, [](devserver::Call& call) {
            call.player.equipment.clear();
            call.player.tbZbID = {};
            call.player.goodsTbMsg.clear();
            call.player.runeTbMsg.clear();
        });
        player.logIn(Account::Veteran);
    }

    // The id is drawn on the server and written into the parameter, which the lambda holds by
    // reference, so it is still there to return after the act. An id passed in by the caller is
    // overwritten.
    Int find(equInfo piece) {
        server->act(player.userId(), [&](devserver::Call& call) {
            piece.id = call.newId();
            devserver::giveEquipment(call, piece);
        });
        player.frame();
        return piece.id;
    }
    void gain(Int cfgId, Int count) {
        server->act(player.userId(), [&](devserver::Call& call) { call.grant(cfgId, count); });
        player.frame();
    }

    // The client's copy, which can be ahead of or differ from the server's until the next login.
    const Player& records() { return *app().player; }
    const equInfo& piece(Int id) { return records().equipment.at(id); }
    // Adds up the goods and the runes, so a caller need not know in which of the two an id is
    // kept.
    Int held(Int cfgId) { return valueIn(records().goodsTbMsg, cfgId) + valueIn(records().runeTbMsg, cfgId); }

    // Returns the ids in the order the rows are shown, which makes it fit for checking a sort. It
    // is meant for lists whose rows each carry a number.
    std::vector<Int> listed(std::string_view list) {
        std::vector<Int> ids;
        const Int count = player.get(list).as<ui::List>().count();
        ids.reserve(static_cast<std::size_t>(count));
        for (Int index = 0; index < count; ++index) ids.push_back(*player.rowAt(list, index).number());
        return ids;
    }
    /// Presses the window's own button where its detail has one of the same name.
    void pressOwn(std::string_view name) { player.press(app().g_WndMgr->getCurWnd()->child(name)); }
    // True when the toast appears and the count of equipment requests has not grown, which means
    // the client itself said no. Older toasts are forgotten first, so that an earlier one cannot
    // pass for this one.
    bool refuses(std::string_view button, std::string_view toast) {
        player.forgetToasts();
        const auto before = rig.sockets().sent<proto::request_getEquMsg>().size();
        pressOwn(button);
        return player.sawToast(toast) && rig.sockets().sent<proto::request_getEquMsg>().size() == before;
    }
    // Opens the bag first, so btn6 must be within reach; a test that is inside another window has
    // to close it before.
    void workOn(Int id, std::string_view modeButton) {
        player.press("btn6");
        player.pressRow("bagListEuq", id);
        player.press(modeButton);
    }

    void openInheritance() {
        player.press("btn1");
        player.pressText("祭坛");
        player.pressRowWithText("topbtnList2", "传承");
    }
    // Inheritance takes the heir in touch1 and the giver in touch2; this leaves the piece chosen
    // and the picker confirmed.
    void pickPiece(std::string_view slot, Int id) {
        player.press(slot);
        player.pressRow("bagListEuq", id);
        player.press("btnSele");
    }
    void pickPet(std::string_view slot, Int id) {
        player.press(slot);
        player.pressRow("petList", id);
        player.press("btncwSeleD");
    }
};

TEST_F(BagJourney, EquipmentIsListedInTheRememberedOrder) {
    // The pieces are made so that each order tells them apart: this one has the best main
    // attributes, the next the highest level, and the last is the only one with sockets.
    const Int scoring = find({.cfgID = kSword, .yanse = 2, .zbLev = 1, .mainAttLev = {8, 8}});
    const Int higher = find({.cfgID = kSword, .yanse = 3, .zbLev = 9, .mainAttLev = {1, 1}});
    const Int fine = find({.cfgID = kSword, .yanse = 3, .zbLev = 1, .mainAttLev = {1, 1}});
    const Int socketed = find({.cfgID = kSword, .yanse = 1, .zbLev = 1, .mainAttLev = {1, 1}, .runeNum = 2});
    player.press("btn6");
    EXPECT_THAT(listed("bagListEuq"), ElementsAre(scoring, higher, fine, socketed));
    player.press("checkBtn2");
    // The order follows yanse downwards: 3, 3, 2, 1.
    EXPECT_THAT(listed("bagListEuq"), ElementsAre(fine, higher, scoring, socketed));
    player.press("checkBtn3");
    // Leaves the bag and comes back. The order chosen just before must still hold, with the
    // socketed piece in front and the others as they were.
    player.press("btn3");
    player.press("btn6");
    EXPECT_THAT(listed("bagListEuq"), ElementsAre(socketed, fine, higher, scoring));
}

TEST_F(BagJourney, WearingFromTheRoleSheetChangesAttributesAndSets) {
    // The sword is there to be left out: the bag for the head slot has to count 2 pieces, not 3.
    find({.cfgID = kSword, .yanse = 1, .zbLev = 1});
    const Int first = find({.cfgID = kWatchHelmet, .yanse = 2, .zbLev = 50, .mainAttLev = {3, 3}});
    const Int second = find({.cfgID = kWatchHelmet, .yanse = 1, .zbLev = 5, .mainAttLev = {1, 1}});
    const auto hitPoints = [this] { return app().g_roleMsg->getRoleAttValue(RoleAttMsg::hp).number(); };
    const double bare = hitPoints();

    player.press("btn2");
    player.press(concat("euqItem", kHeadSlot));
    EXPECT_TRUE(player.seesText("头部背包(2)"));
    EXPECT_FALSE(player.sees("btn6"));
    player.pressRow("bagListEuq", first);
    player.press("btnTake");
    EXPECT_GT(hitPoints(), bare);
    EXPECT_EQ(player.get("myEquItem").number(), first);
    // One worn piece of the set already shows the set with a count of 1.
    EXPECT_THAT(player.texts(player.get("equTaoList")), ElementsAre("守塔人1"));

    player.pressRow("bagListEuq", second);
    player.press("btnTake");
    // The first helmet returns to the list as the second takes its place.
    EXPECT_THAT(listed("bagListEuq"), ElementsAre(first));
    player.press("closeBtn");
    EXPECT_TRUE(player.canPress("btn6"));
    EXPECT_THAT(player.texts(player.get(concat("euqItem", kHeadSlot))), Contains("Lv.5"));

    player.logInAgain();
    // The same button that puts a piece on takes a worn one off.
    workOn(second, "btnTake");
    // An exact comparison, so no part of the helmet's bonus may stay behind.
    EXPECT_EQ(hitPoints(), bare);
    EXPECT_TRUE(player.sees("noSets"));
}

TEST_F(BagJourney, EnhancingAndLevellingCostExactlyWhatIsShown) {
    // Starts at level 2 with no enhancement, so that one step of each kind can be followed: to +1
    // and to level 3.
    const Int id = find({.cfgID = kSword, .yanse = 1, .zbLev = 2, .QHLev = 0, .QHAttID = {11}, .QHAttLev = {0}});
    // Already at the highest enhancement, for the refusal near the end.
    const Int done = find({.cfgID = kSword, .yanse = 1, .zbLev = 1, .QHLev = 7, .QHAttID = {11}, .QHAttLev = {7}});
    workOn(id, "btnQH");
    EXPECT_EQ(player.text("needCailiao"), "需要精铁:1800");
    // One short of the 1800 needed, so the refusal and the success lie a single iron apart, and
    // the success leaves exactly 0.
    gain(GoodsId::refinedIron, 1799);
    EXPECT_TRUE(refuses("btnQH", "精铁不足"));
    gain(GoodsId::refinedIron, 1);
    pressOwn("btnQH");
    EXPECT_TRUE(player.sawToast("成功，强化+1"));
    EXPECT_EQ(player.text("TextQHLev"), "A1");
    EXPECT_EQ(player.text("goodsItem1.textNum"), "数量：0");

    player.press("zbDecPanle.btnLevUp");
    EXPECT_TRUE(refuses("btnLevUp", "黑铁不足"));
    gain(GoodsId::blackIron, 220);
    pressOwn("btnLevUp");
    EXPECT_EQ(player.text("textCurLev"), "当前等级：3级");
    player.press("closeBtn");
    EXPECT_EQ(player.row("bagListEuq", id).child("textEquKLev").text(), "Lv.3");

    // Plenty of iron, so that the refusal can come from the full enhancement and not from a
    // shortage.
    gain(GoodsId::refinedIron, 5000);
    workOn(done, "btnQH");
    EXPECT_TRUE(refuses("btnQH", "装备已强化满级"));

    player.logInAgain();
    EXPECT_EQ(piece(id).zbLev, 3);
    EXPECT_EQ(piece(id).QHAttLev[1], 1);
}

TEST_F(BagJourney, RunesAreMergedInlaidAndRemoved) {
    const Int id = find({.cfgID = kSword, .yanse = 3, .zbLev = 1, .runeNum = 1});
    // Six runes of level 2: merging takes five and leaves 1, and the new level 3 rune joins the
    // one below to make 2.
    gain(kAttackRune + 2, 6);
    gain(kAttackRune + 3, 1);
    workOn(id, "btnXQ");

    player.pressRow("bagList", kAttackRune + 2);
    player.press("btnFWHC");
    EXPECT_EQ(player.text("textFuwenNum"), "数量：1");
    EXPECT_EQ(player.row("bagList", kAttackRune + 3).child("textNum").text(), "数量：2");
    // One rune is left where five are needed.
    EXPECT_TRUE(refuses("btnFWHC", "合成需要5个"));
    player.press("btnFW");
    EXPECT_THAT(player.text("textFuwen1"), StartsWith("物理攻击+20"));

    gain(GoodsId::socketKit(1), 1);
    player.press("btnAddAo");
    player.pressText("确定");
    // The socket kit works once per piece, and the second try is turned down before it reaches the
    // server.
    EXPECT_TRUE(refuses("btnAddAo", "装备已使用过凹槽+1"));

    player.pressRow("bagList", kAttackRune + 3);
    // The level 3 rune needs a hammer to go in, while the level 2 rune above went in without one.
    EXPECT_TRUE(refuses("btnFW", "符文锤子不足"));
    gain(GoodsId::runeHammer, 1);
    player.press("btnFW");
    // The only hammer was spent on putting the rune in, so there is none to take it out of the
    // second socket.
    EXPECT_TRUE(refuses("textFuwen2", "符文锤子不足"));
    player.press("textFuwen1");
    // The first press takes out the level 2 rune without a hammer. The second finds the socket
    // empty and must not raise the toast about it.
    player.press("textFuwen1");
    EXPECT_FALSE(player.sawToast("凹槽中没有符文"));

    player.logInAgain();
    // The first socket is empty and the second holds the level 3 rune. The rune that was taken out
    // is back in the bag.
    EXPECT_EQ(piece(id).runeMsg, Slots({0, kAttackRune + 3}));
    EXPECT_EQ(held(kAttackRune + 2), 1);
}

TEST_F(BagJourney, DecomposingSparesWhatWasLockedOrWornAfterBeingTicked) {
    const Int locked = find({.cfgID = kSword, .yanse = 1, .zbLev = 1});
    const Int worn = find({.cfgID = kSword, .yanse = 1, .zbLev = 1});
    const Int plain = find({.cfgID = kSword, .yanse = 1, .zbLev = 1});
    const Int inlaid = find({.cfgID = kSword, .yanse = 1, .zbLev = 1, .runeNum = 1, .runeMsg = {kAttackRune + 1}});
    player.press("btn6");
    player.press("btnFjie");
    player.press("touchSelect");
    // Keeps the inlaid piece out of the first batch; it gets a round of its own below.
    player.pressRow("bagListEuq", inlaid, "checkBtn1");
    player.press("btnFjie");
    // Both pieces were ticked before they are locked and worn here, so their ticks have to be
    // dropped afterwards.
    workOn(locked, "btnClock");
    workOn(worn, "btnTake");

    player.press("btnFjie");
    player.press("btnQD");
    // Reads the last equipment request sent, as locking and wearing come before it.
    EXPECT_THAT(rig.sockets().sent<proto::request_getEquMsg>().back().tbClientMsg.value(), ElementsAre(plain));
    EXPECT_GT(held(GoodsId::refinedIron), 0);

    player.pressRow("bagListEuq", inlaid, "checkBtn1");
    player.press("btnQD");
    // A piece with a rune in it asks for confirmation. This declines, and the piece must still be
    // there; it stays ticked, so the next press asks again.
    player.press("Button2");
    EXPECT_TRUE(records().equipment.contains(inlaid));
    player.press("btnQD");
    player.pressText("确定");
    EXPECT_THAT(listed("bagListEuq"), ElementsAre(worn, locked));
    // Two pieces are listed but the count is 1, because a worn piece takes up no room.
    EXPECT_THAT(player.text("txextBagNum"), StartsWith("背包：1/"));
}

TEST_F(BagJourney, DecomposingFromTheEquipmentScreenClosesIt) {
    workOn(find({.cfgID = kSword, .yanse = 1, .zbLev = 1}), "btnQH");
    player.press("zbDecPanle.btnFJ");
    // The piece on show no longer exists, so the player has to land in the bag and not on a screen
    // about nothing.
    EXPECT_EQ(app().g_WndMgr->getTopWndID(), wnd::kBag);
    EXPECT_FALSE(player.sees("equDecItem"));
}

TEST_F(BagJourney, GoodsAreUsedUntilTheyRunOut) {
    gain(kPurse, 3);
    gain(GoodsId::blackIron, 1);
    // Held like the others, yet it must not appear in the list below.
    gain(12999999, 1);
    player.press("btn6");
    player.press("btn100");
    EXPECT_THAT(listed("bagList"), ElementsAre(kPurse, GoodsId::blackIron));

    player.pressRow("bagList", GoodsId::blackIron);
    EXPECT_FALSE(player.seesText("使用"));
    // A second press on the chosen row closes its detail again.
    player.pressRow("bagList", GoodsId::blackIron);
    EXPECT_FALSE(player.sees("textGoodsName"));

    const double coins = records().resource(g_resCfgId::coin).toDouble();
    player.pressRow("bagList", kPurse);
    player.pressText("使用");
    EXPECT_EQ(app().g_panleMgr->getPannelwd("goodsDecItem")->child("textNum").text(), "数量：2");
    player.pressText("全部使用");
    // One purse was used alone and the remaining two together, so the total for 3 is measured from
    // before the first.
    EXPECT_EQ(records().resource(g_resCfgId::coin).toDouble(), coins + 150'000);
    // The detail closes once the last of its goods is gone.
    EXPECT_FALSE(player.sees("textGoodsName"));
    EXPECT_THAT(listed("bagList"), ElementsAre(GoodsId::blackIron));

    player.pressRow("bagList", GoodsId::blackIron);
    player.press("btn3");
    player.press("btn6");
    // An open detail must not come back when the bag is left and entered again.
    EXPECT_FALSE(player.sees("textGoodsName"));
}

TEST_F(BagJourney, EachExtensionCostsMore) {
    player.press("btn6");
    const std::string before = player.text("txextBagNum");
    player.press("btnAdd");
    player.pressText("确定");
    EXPECT_NE(player.text("txextBagNum"), before);
    // The first extension has gone through, so this prompt shows the price of the second one, 40.
    player.press("btnAdd");
    EXPECT_TRUE(player.seesText("是否花费40钻石扩展背包,容量+5"));
}

TEST_F(BagJourney, APieceInheritsALevelOnce) {
    const Int heir = find({.cfgID = kSword, .yanse = 5, .zbLev = 100});
    const Int giver = find({.cfgID = kSword, .yanse = 1, .zbLev = 250});
    openInheritance();
    pickPiece("touch1", heir);
    player.press("touch2");
    // Closing the picker without a choice leaves a window that has an heir but no giver, and it
    // shows the rule about the levels.
    player.press("closeBtn");
    EXPECT_TRUE(player.seesText("继承者的等级须低于传承者"));

    pickPiece("touch2", giver);
    // Half of the giver's 250, which is still above the heir's 100.
    EXPECT_EQ(player.text("textlev"), "等级：125级");
    player.press("btnts");
    EXPECT_TRUE(player.sawToast("【炼金石】不足"));
    // Exactly the cost, as the 0 at the end shows.
    gain(GoodsId::alchemyStone, 50);
    player.press("btnts");
    EXPECT_EQ(player.text("zbItem1.textEquKLev"), "Lv.125");
    EXPECT_TRUE(player.sawToast("传承完毕"));
    // The giver is now at level 1 and the heir at 125. Pressing again must not bring up the toast
    // about a wrong order.
    player.press("btnts");
    EXPECT_FALSE(player.sawToast("装备顺序错误"));

    player.logInAgain();
    EXPECT_EQ(piece(heir).zbLev, 125);
    EXPECT_EQ(piece(giver).zbLev, 1);
    EXPECT_EQ(held(GoodsId::alchemyStone), 0);
}

TEST_F(BagJourney, APetInheritsALevelAndAPieceIsNoPet) {
    const Int sword = find({.cfgID = kSword, .yanse = 1, .zbLev = 1});
    // The lowest and the highest id, so the veteran needs at least two pets for these to differ.
    const Int heir = records().pets.begin()->first;
    const Int giver = records().pets.rbegin()->first;
    server->act(player.userId(), [&](devserver::Call& call) {
        call.player.pets.at(heir).Level = 1;
        call.player.pets.at(giver).Level = 200;
        call.player.pets.at(giver).yanse = 7;
    });
    // The levels were changed directly in the account, so the client logs in again to read them.
    player.logInAgain();
    gain(GoodsId::alchemyStone, 100);
    openInheritance();
    player.press("btnCw");
    pickPet("touch1", heir);
    pickPet("touch2", giver);

    player.press("touch2");
    // Switches the picker from pets to equipment while it fills a pet's slot. Choosing the sword
    // there must empty the slot, and the next press must send nothing.
    player.press("btn0");
    player.pressRow("bagListEuq", sword);
    player.press("btnSele");
    EXPECT_FALSE(player.sees("cwItem2"));
    const auto sent = rig.sockets().sent<proto::request_getBaozangMsg>().size();
    player.press("btnts");
    EXPECT_EQ(rig.sockets().sent<proto::request_getBaozangMsg>().size(), sent);

    pickPet("touch2", giver);
    player.press("btnts");
    // The whole 200 passes on here, whereas the piece in the test before gave 125 of its 250.
    EXPECT_EQ(records().pets.at(heir).Level, 200);
    EXPECT_EQ(held(GoodsId::alchemyStone), 0);
}

TEST_F(BagJourney, TheServerKeepsEveryPieceOfABatchThatItRefuses) {
    const Int plain = find({.cfgID = kSword, .yanse = 1, .zbLev = 1});
    const Int locked = find({.cfgID = kSword, .yanse = 1, .zbLev = 1, .isClock = 1});
    // The first batch holds a locked piece and the second names one piece twice. Either must fail
    // as a whole, or plain would be lost, or even paid for twice.
    for (const auto& batch : {std::vector{plain, locked}, std::vector{plain, plain}}) {
        // Sent straight from the message control, past the window and its ticks, so that the
        // server alone has to refuse.
        app().g_svSendMsgControl->request_getEquMsg(EquipmentRequest::decomposeMany, {}, {}, batch);
        player.frame();
    }
    // Reads what the server kept; the client's copy from before would not prove it.
    player.logInAgain();
    EXPECT_TRUE(records().equipment.contains(plain));
    EXPECT_EQ(held(GoodsId::refinedIron), 0);
}

}  // namespace
}  // namespace lair::test
