// Area: guide

#include "app/common/WndMgr.h"
#include "app/control/newGuide.h"
#include "app/gData/tbMsg/newGuideMsg.h"
#include "app/views/guide/A_story.h"
#include "app/views/guide/ControlPath.h"
#include "app/views/guide/newGuideWnd.h"
#include "devserver/core/Call.h"
#include "platform/host/SimulatedHost.h"
#include "public/define/ServerKeys.h"
#include "support/GuideSteps.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

// Progress is read from the client's guide records and the nickname from the server's account, so
// a test can tell what was shown from what was really saved.
class GuideJourney : public Journey {
protected:
    std::vector<Int> finishedGroups() {
        std::vector<Int> groups;
        // Runs upwards, so the result is sorted and can be compared with a plain list. The range
        // takes in the opening groups as well as group 50.
        for (Int group = 1; group <= 50; ++group) {
            if (app().g_newGuideMsg->getTbGuide(group) == newGuideMsg::kFinished) groups.push_back(group);
        }
        return groups;
    }

    std::string nickname() {
        std::string name;
        // The name is filled through a reference, which relies on the server running the callback
        // before act returns.
        server->act(player.userId(), [&](devserver::Call& call) { name = call.account.nickname; });
        return name;
    }

    void reachNaming() {
        player.logIn(Account::FirstTimer);
        turnCard(rig);
        turnCard(rig);
        EXPECT_FALSE(player.sees("textName"));
        // The name field comes up some time after the second card, not together with it, hence the
        // check before and the wait here.
        player.waitUntil([&] { return player.sees("textName"); });
        EXPECT_FALSE(player.sees("gbIcom"));
    }

    void expectNoGuide() {
        EXPECT_FALSE(player.sees("A_story"));
        EXPECT_FALSE(player.sees("new_guide"));
    }

    // In the ascending order that finishedGroups returns, since the two are compared element by
    // element.
    const std::vector<Int> opening{1, 2, 3, 4, 5, 6};
};

TEST_F(GuideJourney, TeachesTheGameOnce) {
    playStory(rig);
    // Steps are numbered by group: 202 belongs to group 2 and 604 to group 6. Playing the story
    // finishes group 1.
    EXPECT_EQ(guideStep(rig), 202);
    followGuideTo(rig, 604);
    EXPECT_EQ(app().g_WndMgr->getTopWndID(), wnd::kIslands);
    // The first visit's help follows the guide's last word rather than lying under it.
    EXPECT_FALSE(player.sees("ComponentHelp"));
    // Step 604 is the last one. Once it is done the overlay goes and the islands' own help may
    // appear, which is then closed.
    doGuideStep(rig);
    expectNoGuide();
    player.press("ComponentHelp.closeBtn");

    // The second login reads the progress back, so it shows that the groups were saved and not
    // just marked in memory.
    player.logInAgain();
    expectNoGuide();
    EXPECT_EQ(finishedGroups(), opening);
    const Player& records = *app().player;
    // These records show that the lessons had real effects: a floor gained, a level gained, a
    // battle slot filled and an entry in tbZbID.
    EXPECT_GE(records.floor(), 2);
    EXPECT_EQ(records.level(), 2);
    EXPECT_GT(records.battleSlot(1), 0);
    EXPECT_TRUE(std::ranges::any_of(records.tbZbID, [](Int id) { return id > 0; }));
}

TEST_F(GuideJourney, EveryRoadLeadsTheFirstTimerIntoTheStory) {
    const struct {
        const char* platform;
        const char* channel;
        const char* button;
    } roads[] = {{"desktop", "Taptap", "buttonyk"},
                 {"android", "Taptap", "buttonyk"},
                 {"android", "sorvel", "buttonyk"},
                 {"android", "oppo", "buttonQQ"}};
    rig.settings.developerAccountId = kFirstTimerOpenid;
    // The developer setting, the device and its account all carry the same id, so each road ends
    // at the first timer whichever of them it uses.
    rig.host().device.id = rig.host().device.accountId = kFirstTimerOpenid;
    for (const auto& [platform, channel, button] : roads) {
        SCOPED_TRACE(fmt::format("{} {} {}", platform, channel, button));
        rig.settings.platform = platform;
        rig.settings.channel = channel;
        rig.start();
        player.waitForLoginScreen();
        player.wait(1.1);
        player.press(button);
        player.waitUntil([&] { return player.inGame(); });
        player.wait(1);
        EXPECT_TRUE(app().g_A_story->shown());
        // The roads share one account, so each start has to begin with fresh data. A leave time
        // kept from the road before would show up here.
        EXPECT_FALSE(app().player->value(otherDBMsgID::leaveGameTime)) << "Not a new account";
    }
}

TEST_F(GuideJourney, TheStoryIsSilentAndTakesATypedName) {
    reachNaming();
    EXPECT_FALSE(app().g_gameMusic->getBCanPlayEffect());
    const std::string drawn = player.text("textName");
    // The button draws another name, and the one typed next replaces it. It is the typed name that
    // must reach the account when the card turns.
    player.press("A_story.btn2");
    EXPECT_NE(player.text("textName"), drawn);
    player.type("textName", "洞主");
    turnCard(rig);
    EXPECT_EQ(nickname(), "洞主");
    // The next card ends the story, and with it the silence of the sound effects.
    turnCard(rig);
    EXPECT_TRUE(app().g_gameMusic->getBCanPlayEffect());
}

TEST_F(GuideJourney, ARefusedNameStillTurnsTheCard) {
    reachNaming();
    const std::string before = nickname();
    // This name is already taken. The server keeps the old nickname, yet the story moves on to its
    // next card so that the player is not stuck.
    player.type("textName", "黑石塔老魔");
    turnCard(rig);
    EXPECT_TRUE(player.sawToast("名字已被使用"));
    EXPECT_EQ(player.text("A_story.title"), "魔王归来");
    EXPECT_EQ(nickname(), before);
}

TEST_F(GuideJourney, OnlyThePointedControlCanBePressed) {
    playStory(rig);
    followGuideTo(rig, 203);
    EXPECT_FALSE(player.canPress("btnGet"));
    // The control opens up a little after the step begins. From then on the matcher allows exactly
    // two: the pointed button and the skip button n19.
    player.wait(0.6);
    EXPECT_THAT(player.pressable(), ::testing::UnorderedElementsAre(&player.get("btnGet"), &player.get("n19")));
}

TEST_F(GuideJourney, AKickLeavesNoOverlayAndTheGroupStartsOverWithoutPayingTwice) {
    playStory(rig);
    followGuideTo(rig, 303);
    server->kick(player.userId());
    player.waitForLoginScreen();
    expectNoGuide();

    player.enterGame();
    // The kick came at step 303, in the middle of group 3, so the group begins again at its first
    // step.
    EXPECT_EQ(guideStep(rig), 301);
    // The first pass has already paid its reward. Going through the same steps up to 304 must
    // leave the coins as they are.
    const BigNum coins = app().player->resources.at(g_resCfgId::coin);
    followGuideTo(rig, 304);
    EXPECT_EQ(app().player->resources.at(g_resCfgId::coin).text(), coins.text());
}

TEST_F(GuideJourney, EveryStepCanBeSkipped) {
    playStory(rig);
    for (; guideStep(rig) != 604; doGuideStep(rig)) {
        // The step reads 0 while the next one is being prepared, for instance during a fight.
        player.waitUntil([&] { return guideStep(rig) != 0; }, 120);
        player.wait(0.6);
        EXPECT_TRUE(player.canPress("n19")) << guideStep(rig);
        const ui::Widget* tapArea = player.find("new_guide.touch");
        // Some steps have no tap area, and then there is nothing for the skip button to cover. The
        // loop still carries out the step.
        if (!tapArea) continue;
        const Rect skip = player.get("n19").worldBounds();
        const Rect control = tapArea->worldBounds();
        // One has to lie wholly above the other. A control from 800 to 860 and a skip button from
        // 900 to 950 pass, while edges that touch fail.
        EXPECT_TRUE(skip.bottom() < control.y || control.bottom() < skip.y) << "The skip covers " << guideStep(rig);
    }
    player.press("n19");
    expectNoGuide();
}

TEST_F(GuideJourney, SkippingEndsTheOpeningGroupsTogetherAndALaterOneAlone) {
    playStory(rig);
    ASSERT_TRUE(app().g_newGuide->getGuideContorl(50, 5000));
    // Group 50 ends alone: group 1 was finished by the story, and groups 2 to 6 stay open.
    player.press("n19");
    EXPECT_EQ(finishedGroups(), (std::vector<Int>{1, 50}));
    EXPECT_FALSE(app().g_newGuide->getGuideContorl(50, 5000));

    player.press("mainBtn(1).btn3");
    // Here the skip falls in group 2 and finishes the rest of the opening, up to 6, in one go.
    player.press("n19");
    player.logInAgain();
    expectNoGuide();
    EXPECT_EQ(finishedGroups(), (std::vector<Int>{1, 2, 3, 4, 5, 6, 50}));
}

TEST_F(GuideJourney, ShowsTheWayToTheVouchers) {
    player.logIn(Account::NewPlayer);
    ASSERT_TRUE(app().g_newGuide->getGuideContorl(50, 5000));
    followGuideTo(rig, 5002);
    player.wait(0.6);
    EXPECT_TRUE(player.canPress("btnDjj"));
}

TEST_F(GuideJourney, AWindowStartsAGroupOnlyWhenOnTopAndWithTheGuideOn) {
    playStory(rig);
    newGuide& guide = *app().g_newGuide;
    app().g_newGuideWnd->closeWnd();
    EXPECT_FALSE(guide.isGuideContorlWnd(wnd::kBattle, 1));
    EXPECT_FALSE(guide.getGuideContorl(3)) << "Its prerequisite is not done";
    // Another window now lies on top, so the battle field may not start a group. The refused calls
    // must not leave an overlay either.
    app().g_WndMgr->showWnd(wnd::kRole);
    EXPECT_FALSE(guide.isGuideContorlWnd(wnd::kBattle));
    expectNoGuide();
}

TEST_F(GuideJourney, AGivenPointCountsFromTheBottomAndGetsTheDefaultTapArea) {
    player.logIn(Account::NewPlayer);
    app().g_newGuideWnd->openWnd({.GuideID = 203, .pos = Vec2{100, 510}});
    player.wait(0.6);
    const Rect area = player.get("new_guide.touch").worldBounds();
    // The height is measured from the bottom of a stage 1440 high: 1440 - 510 = 930. No size was
    // given, so the area is 120 by 120.
    EXPECT_EQ(area.centre(), (Vec2{100, 930}));
    EXPECT_EQ(area.size(), (Size{120, 120}));
}

TEST_F(GuideJourney, APathLostOnTheWayWaitsAndOneThatEndsOnNothingSkips) {
    playStory(rig);
    const auto root = [&](std::string_view positions) {
        return followControlPath(app(), "root|child", positions).control;
    };
    // Positions count from 1 and childAt from 0, so the 2 gives childAt(1). The 3 makes no
    // difference here, and an empty text means the first child.
    EXPECT_EQ(root("2_3"), followControlPath(app(), "root", "").control->childAt(1));
    EXPECT_EQ(root(""), root("1"));

    app().g_newGuide->getGuideContorl(3, 306);  // No sub-panel is open.
    EXPECT_EQ(guideStep(rig), 306);
    EXPECT_TRUE(player.canPress("guide_talkPanle"));
    app().g_newGuide->getGuideContorl(3, 304);  // The battle field has no such button.
    // A path that ends on nothing counts as a skip, so the opening groups finish together here as
    // well.
    expectNoGuide();
    EXPECT_EQ(finishedGroups(), opening);
}

}  // namespace
}  // namespace lair::test
