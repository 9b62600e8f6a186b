// Area: frame
#include "app/common/CTimer.h"

#include <gmock/gmock.h>

#include "platform/core/Errors.h"

namespace lair {
namespace {

using ::testing::ElementsAre;

// Turns timer firings into a text with one mark a frame, so that a whole run can be compared at
// once.
class CTimerTest : public ::testing::Test {
protected:
    /// One character a frame: '.' for no firing, 'x' for a firing, 'L' for the last one.
    std::string firings(int frames, double dt) {
        // The dot is added before the update, because `mark` overwrites the last character.
        for (marks_.clear(); frames-- > 0; timers.Update(dt)) marks_ += '.';
        return marks_;
    }

    const CTimer::Func mark = [this](double, bool last) { marks_.back() = last ? 'L' : 'x'; };
    // Declared before `timers`, which is built from it.
    ErrorTrap errors;
    CTimer timers{errors};

private:
    std::string marks_;
};

// At 0.25 a frame, an interval of 0.5 fires every second frame. A count of 0 still fires once, as
// the last. At 0.375 the loop fires at 0.75 and starts from 0; had it kept the excess of 0.25, it
// would fire again in the third frame.
TEST_F(CTimerTest, EachKindEndsInItsOwnWay) {
    timers.pushLimtCountTimer(2, 0.5, mark);
    EXPECT_EQ(firings(6, 0.25), ".x.L..");
    timers.pushLimtCountTimer(0, 0, mark);
    EXPECT_EQ(firings(2, 0.25), "L.");
    timers.pushLimtTimeTimer(1, 0.5, mark);
    EXPECT_EQ(firings(6, 0.25), ".x.L..");
    timers.pushLoopTimer(0.5, mark);
    EXPECT_EQ(firings(6, 0.375), ".x.x.x") << "the excess is dropped";
}

// Returning true ends a loop timer without an owner only.
TEST_F(CTimerTest, AnOwnedTimerEndsWithItsOwnerAndNotByItsResult) {
    const Int free = timers.pushLoopTimer(0, [] { return true; });
    const Int owned = timers.createLoopTimer(0, this, [] { return true; });
    timers.Update(1);
    EXPECT_FALSE(timers.getTimerByID(free));
    EXPECT_TRUE(timers.getTimerByID(owned));
    timers.releasePanelAllTime(this);
    EXPECT_FALSE(timers.getTimerByID(owned));
}

// All three timers are due in the first update. The second clears the list, so the third must not
// run any more, and the timer added meanwhile waits for the next update.
TEST_F(CTimerTest, CallbacksMayAddRemoveAndThrow) {
    std::vector<std::string> calls;
    errors.setHandler([&](const std::string&) { calls.push_back("trapped"); });
    timers.pushTimer(0, [] { throw Slip("oops"); });
    timers.pushLoopTimer(0, [&] {
        timers.clearAllTimer();
        timers.pushTimer(0, [&] { calls.push_back("added"); });
        calls.push_back("cleared");
    });
    timers.pushLoopTimer(0, [&] { calls.push_back("removed"); });

    timers.Update(1);
    EXPECT_THAT(calls, ElementsAre("trapped", "cleared"));
    timers.Update(1);
    EXPECT_THAT(calls, ElementsAre("trapped", "cleared", "added"));
}

}  // namespace
}  // namespace lair
