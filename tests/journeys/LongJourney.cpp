// Area: whole

#include "app/common/WndMgr.h"
#include "app/control/bat/batContorl.h"
#include "app/control/bat/batTbMsg.h"
#include "player/Player.h"
#include "public/define/ServerKeys.h"
#include "support/Campaign.h"
#include "support/GuideSteps.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

// Plays the game at length to check its pace: a first-timer goes through story, guide and tower up
// to an island, and both accounts fight waves that must last long enough to watch. The tests act
// through the player's buttons and read progress from records(), while secondsPerWave measures the
// battle tick by tick.
constexpr Int kLastGuideStep = 604;
constexpr Int kMinutesBetweenVisits = 3;

class LongJourney : public Journey {
protected:
    const Player& records() { return *app().player; }

    /// How long a wave of plain raiders lasts on average, while it is watched.
    double secondsPerWave() {
        constexpr double kStep = batContorl::TimeSchedu;
        player.press("mainBtn(1).btn3");
        Int steps = 0;
        Int waves = 0;
        // A wave ends on the tick where raiders stood before and no longer do. Ticks of standing,
        // standing, none, standing, none give steps = 3 and waves = 2. Boss fights and gaps add no
        // steps. The loop stops at three waves, so the division below is never by zero.
        for (bool stood = false; waves < 3; player.wait(kStep)) {
            const auto& raiders = app().g_batTbMsg->getFbEnemyMsg();
            const bool stands = !app().g_batContorl->isBossBat() &&
                                std::ranges::any_of(raiders, [](const auto& each) { return each.second.alive(); });
            steps += stands;
            waves += std::exchange(stood, stands) && !stands;
        }
        return kStep * steps / waves;
    }

    void takeAnIslandByForce() {
        player.press("mainBtn(1).btn4");
        player.waitUntil([&] { return player.sees("dyItem1"); });
        player.press("dyItem1");
        player.press("btnQD");
        // Waiting for the duel to open comes first; otherwise the next wait would be satisfied
        // before it had begun.
        player.waitUntil([&] { return app().g_WndMgr->getTopWndID() == wnd::kDuel; });
        player.waitUntil([&] { return app().g_WndMgr->getTopWndID() != wnd::kDuel; }, 600);
        player.wait(1);
    }
};

TEST_F(LongJourney, AFirstTimerPassesFloor100InAnEveningAndTakesAnIsland) {
    playStory(rig);
    followGuideTo(rig, kLastGuideStep);
    doGuideStep(rig);
    player.press("closeBtn");

    Campaign campaign(rig);
    Int minutes = 0;
    Int stuckFor = 0;
    while (records().floor() <= 100) {
        const Int floor = records().floor();
        campaign.lookIn();
        campaign.idle(60 * kMinutesBetweenVisits);
        minutes += kMinutesBetweenVisits;
        // A visit without a new floor adds 3 minutes, so the eleventh in a row reaches 33 and
        // fails; any progress starts the count again.
        stuckFor = records().floor() > floor ? 0 : stuckFor + kMinutesBetweenVisits;
        ASSERT_LE(stuckFor, 30) << "A wall on floor " << floor;
        ASSERT_LE(minutes, 4 * 60) << "Only on floor " << floor;
    }
    EXPECT_GE(minutes, 30) << "Too easy";
    EXPECT_GE(records().evolution(), 1);
    EXPECT_GT(secondsPerWave(), 2);

    takeAnIslandByForce();
    EXPECT_TRUE(player.sawToast("成功抢夺,成为岛主"));

    // A fresh login shows that the floor and the island were kept by the server and not just by
    // the client.
    player.logInAgain();
    EXPECT_GT(records().floor(), 100);
    EXPECT_GT(records().value(otherDBMsgID::daoyukey), 0);
}

TEST_F(LongJourney, RaidersStandLongEnoughToBeWatchedFromTheFirstLogin) {
    for (const Account account : {Account::NewPlayer, Account::Veteran}) {
        player.logIn(account);
        EXPECT_GT(secondsPerWave(), 1.5) << "On floor " << records().floor();
    }
}

}  // namespace
}  // namespace lair::test
