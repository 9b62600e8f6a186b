// Area: whole

#include <malloc.h>

#include "app/common/CTimer.h"
#include "app/control/bat/batContorl.h"
#include "support/Journey.h"

namespace lair::test {
namespace {

class TwentyLoginsJourney : public Journey {
protected:
    /// Looks at every tab, is thrown out, and comes back to a quiet field.
    void playASession() {
        for (const auto tab : {"btn1", "btn2", "btn5", "btn6", "btn3"}) player.press(std::string("mainBtn(1).") + tab);
        player.wait(6, 0.25);
        server->kick(player.userId());
        player.enterGame();
        player.wait(0.5);
        if (player.seesText("离线期间")) player.pressText("确定");
    }

    /// Ids are never used twice, so a new timer's is above all others.
    Int timersOfInterval(double interval) {
        CTimer& timers = *app().g_Timer;
        const Int newest = timers.pushTimer(0, [] {});
        Int count = 0;
        for (Int id = 1; id < newest; ++id) {
            const CTimer::Timer* timer = timers.getTimerByID(id);
            count += timer && timer->fInterval == interval;
        }
        return count;
    }

    /// Zero under AddressSanitizer, which finds leaks by itself.
    double kilobytesInUse() {
        rig.forgetRecordings();
        return static_cast<double>(mallinfo2().uordblks) / 1024;
    }
};

TEST_F(TwentyLoginsJourney, LeaveOneBattleLoopOneSocketAndNothingElse) {
    constexpr int kWarmUpLogins = 5;
    /// The C library keeps some freed blocks for reuse and counts them as in use, and the addresses connected to are
    /// kept for the check below: 6 KB in all. A window kept from every login would be hundreds.
    constexpr double kSlackKilobytes = 16;

    player.logIn(Account::NewPlayer);
    double warm = 0;
    for (int login = 2; login <= 20; ++login) {
        const std::weak_ptr<scene::Node> field = player.get("btnGet").ref();
        playASession();
        EXPECT_TRUE(field.expired()) << "A window outlived login " << login - 1;
        if (login == kWarmUpLogins) warm = kilobytesInUse();
    }
    EXPECT_LE(kilobytesInUse(), warm + kSlackKilobytes);
    EXPECT_EQ(rig.sockets().urls.size(), 20U);
    EXPECT_EQ(rig.sockets().openCount(), 1);
    EXPECT_EQ(timersOfInterval(batContorl::TimeSchedu), 1);
}

}  // namespace
}  // namespace lair::test
