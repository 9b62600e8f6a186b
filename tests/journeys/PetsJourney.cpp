// Area: pets
#include "app/common/panleMgr.h"
#include "app/control/bat/batTbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "devserver/core/Call.h"
#include "devserver/rules/Gifts.h"
#include "devserver/rules/Makers.h"
#include "player/formulas/Pets.h"
#include "player/formulas/Spirit.h"
#include "proto/request_getPetMsg.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;

// Checks pets from deployment and training to skills, release and the spirit domain. The
// constructor writes the veteran's records on the server before logging in and opens the pet
// window, so each test starts there with known pets and materials. act presses and lets a frame
// pass for the answer, after which the tests read the screen or records(). Several log in again at
// the end, to check what the server has kept rather than what the client shows.
constexpr Int kBook = petSkillId(9, 3);

/// The veteran with three fresh pets, of which the first is listed first, and no battle slot.
class PetsJourney : public Journey {
protected:
    PetsJourney() {
        server->act(devserver::kVeteranId, [this](devserver::Call& call) {
            call.player.pets.clear();
            call.player.spiritSlots.clear();
            call.player.lists[tbIntegerKEy::BatPetMsg] = {kLockedSlot};
            call.player.petSkillTbMsg = {{kBook, 2}};
            // Just enough for one step of each kind: the first level takes the 100 fruits and the
            // next asks for 150, and the one star item pays for one star.
            call.player.goodsTbMsg = {{GoodsId::beastFruit, 100}, {GoodsId::starItem(4), 1}};
            for (const Int quality : {3, 2, 1}) {
                petInfo pet = devserver::makePet(call, kFirstPetId, quality);
                // Room for two skills but only one learnt, so the second slot is free for the
                // book.
                pet.skillNum = 2;
                pet.skillMsg = {petSkillId(1, 1)};
                call.player.pets[pet.id] = pet;
                // The ids are kept in the order of creation, so ids[0] is the pet of quality 3 and
                // ids[2] the one of quality 1.
                ids.push_back(pet.id);
            }
        });
        player.logIn(Account::Veteran);
        player.press("mainBtn(1).btn5");
    }

    /// Presses and waits for the answer.
    void act(std::string_view control) {
        player.press(control);
        player.frame();
    }
    void agree() {
        player.pressText("确定");
        player.frame();
    }
    void gain(Int cfgId, Int count) {
        server->act(player.userId(), [&](devserver::Call& call) { call.grant(cfgId, count); });
        player.frame();
    }
    void select(Int petId) { player.pressRow("petList", petId, "touchItem"); }
    const Player& records() { return *app().player; }
    // Looked up anew on each call, so it also holds after another login. at() throws if the pet
    // has been released.
    const petInfo& first() { return records().pets.at(ids[0]); }
    auto petRequests() { return messagesAmong<proto::request_getPetMsg>(rig.sockets().frames); }

    std::vector<Int> ids;
};

TEST_F(PetsJourney, ADeployedPetTakesABoughtSlotAndFights) {
    // Without a slot the first attempt must fail; the same press works once the slot has been
    // bought.
    act("btnBat");
    EXPECT_TRUE(player.sawToast("没有空余的战位"));
    player.press("patItem2");
    EXPECT_TRUE(player.seesText("是否花费500钻石开启一个战位"));
    agree();
    act("btnBat");
    EXPECT_EQ(player.text("patItem2.textLev"), "1级");
    EXPECT_EQ(player.text("btnBat"), "休息");
    // Its slot follows its training at once.
    player.press("btnLeUp");
    act("ComponentLevUp.btnLeUp");
    EXPECT_EQ(player.text("patItem2.textLev"), "2级");

    player.logInAgain();
    EXPECT_TRUE(player.sees("cuItem2"));
    ASSERT_NE(app().g_batTbMsg->getFbPetMsg(2), nullptr);
    player.press("mainBtn(1).btn5");
    // The pet is already deployed, so the same button now withdraws it.
    act("btnBat");
    EXPECT_EQ(app().g_batTbMsg->getFbPetMsg(2), nullptr);
    EXPECT_EQ(player.text("btnBat"), "出战");
}

TEST_F(PetsJourney, FruitRaisesTheLevelAndFragmentsTheStars) {
    player.press("btnLeUp");
    act("ComponentLevUp.btnLeUp");
    EXPECT_EQ(player.text("textNeedCl"), "妖兽果x150");
    act("ComponentLevUp.btnLeUp");
    EXPECT_TRUE(player.sawToast("妖兽果不足"));

    player.press("closeBtn");
    player.press("btnStarUp");
    // No material has been chosen yet, so the star item in the bag is not used until item4 is
    // pressed.
    act("ComponentLevUpStar.btnLeUp");
    EXPECT_TRUE(player.sawToast("物品不足"));
    player.press("item4");
    act("ComponentLevUpStar.btnLeUp");

    player.logInAgain();
    EXPECT_EQ(first().Level, 2);
    EXPECT_EQ(first().starLev, 1);
    EXPECT_EQ(first().nExp, 20);
}

TEST_F(PetsJourney, APanelThatComesBackWithItsWindowTrainsThePetOnShow) {
    // The second pet is selected before the window is left. On return the first is on show again,
    // so the training must reach that one and not the earlier choice.
    select(ids[1]);
    player.press("btnLeUp");
    player.press("mainBtn(1).btn6");
    player.press("mainBtn(1).btn5");
    act("ComponentLevUp.btnLeUp");
    EXPECT_EQ(first().Level, 2);
    EXPECT_EQ(player.text("ComponentLevUp.held"), "拥有：0");
}

TEST_F(PetsJourney, ALateAnswerLeavesAHiddenPanelHidden) {
    player.press("btnStarUp");
    app().g_svSendMsgControl->request_getPetMsg(PetRequest::starUp, ids[0], GoodsId::starItem(4));
    // The other panel is shown before the frame that brings the answer, so the answer finds its
    // own panel hidden. The star must count, but the panel may not come back.
    app().g_panleMgr->showWndPanle("petSkillPanle");
    player.frame();
    EXPECT_EQ(first().starLev, 1);
    EXPECT_FALSE(player.sees("ComponentLevUpStar"));
    EXPECT_TRUE(player.sees("bagList"));
}

TEST_F(PetsJourney, SkillsAreLearntDevouredForgottenAndRefined) {
    player.press("btnSkill");
    player.pressRow("bagList", kBook);
    act("petSkillPanle.btn");
    EXPECT_EQ(first().skillMsg[2], kBook);

    EXPECT_FALSE(player.canPress("btnTs")) << "the panel is back on slot 1, and no book is on show";
    player.pressRow("bagList", kBook);
    act("btnTs");
    EXPECT_TRUE(player.sawToast("熟练度+ 45"));

    // Slot 1 still holds the skill from the constructor, and forgetting it asks for a
    // confirmation. The book learnt above sits in slot 2.
    player.press("petSkillPanle.TextSkill1");
    player.press("petSkillPanle.btn");
    agree();
    EXPECT_TRUE(player.seesText("无技能"));
    EXPECT_FALSE(player.canPress("petSkillPanle.btn"));

    player.press("closeBtn");
    player.press("btnTL");
    EXPECT_EQ(player.text("textRes"), "炼金石：40");
    act("ComponentTL.btnSkill");
    EXPECT_TRUE(player.sawToast("材料不足"));
    // Exactly the 40 stones shown as the price, so the same press that failed now succeeds.
    gain(GoodsId::alchemyStone, 40);
    act("ComponentTL.btnSkill");
    EXPECT_FALSE(player.sees("textRes"));

    player.logInAgain();
    EXPECT_EQ(first().skillMsg[1] + first().skillMsg[2], 0);
    // Of two books one was learnt and one devoured, and the last step brought one back: 2 - 1 - 1
    // + 1 = 1.
    EXPECT_EQ(records().petSkillTbMsg.at(kBook), 1);
    EXPECT_EQ(formulas::petSkillFamily(records(), kBook).level, 3);
}

TEST_F(PetsJourney, AReleaseSparesWhatWasLockedAfterBeingTickedAndIsNotRepeated) {
    player.press("btnFS");
    player.press("checkBtnAll");
    // The lock is set after the ticks, and the release must still respect it. The third pet is
    // selected with its training panel open, so that the pet on show is the one that disappears.
    select(ids[1]);
    act("btnClock");
    select(ids[2]);
    player.press("btnLeUp");
    act("btnQD");
    EXPECT_THAT(records().pets, ElementsAre(Key(ids[0]), Key(ids[1])));
    EXPECT_TRUE(player.seesText("拥有：2/"));
    EXPECT_FALSE(player.canPress("btnLeUp")) << "the selected pet has gone";

    // Clearing the record first means that a request found below could come only from the second
    // release, which has nothing left to send.
    rig.sockets().frames.clear();
    player.press("btnFS");
    act("btnQD");
    EXPECT_THAT(petRequests(), IsEmpty());
}

TEST_F(PetsJourney, ASpiritSlotIsActivatedFedAndChanged) {
    const Int slotId = spiritSlotId(2, 4);
    gain(GoodsId::rebirthMaterial, 5000);
    gain(GoodsId::beastFruit, 10000);
    player.press("btnLy");
    player.press("btnType2");
    player.wait(0.3);
    player.press("item4");
    agree();
    act("btnxj");
    EXPECT_THAT(player.text("item4.title"), ::testing::EndsWith("48%"));

    // Read after the slot has been paid for, so only the change counts. The first press is
    // cancelled and the second goes through without a question; had the cancelled one cost
    // anything, more than 500 would be missing.
    const double diamonds = records().resource(g_resCfgId::diamond).toDouble();
    player.press("btngh");
    player.pressText("取消");
    act("btngh");
    EXPECT_EQ(records().resource(g_resCfgId::diamond).toDouble(), diamonds - 500) << "it asks only once";

    player.logInAgain();
    EXPECT_EQ(records().spiritSlots.at(slotId).nExp, 500);
}

TEST_F(PetsJourney, SkillsAndTheSpiritDomainAreClosedToANewPlayer) {
    // Replaces the veteran whom the constructor logged in. This player is given a pet before the
    // window opens, so the refusals concern the floor and the rebirths and not a lack of pets.
    player.logIn(Account::NewPlayer);
    server->act(player.userId(), [](devserver::Call& call) { devserver::give(call, kFirstPetId); });
    player.frame();
    player.press("mainBtn(1).btn5");
    player.press("btnSkill");
    player.press("btnLy");
    EXPECT_TRUE(player.sawToast("黑石塔60层后开启"));
    EXPECT_TRUE(player.sawToast("8转后开启"));
    EXPECT_FALSE(player.sees("bagList"));
}

}  // namespace
}  // namespace lair::test
