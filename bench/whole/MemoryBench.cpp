// A day of virtual play, with a visit every quarter of an hour. The development server shares the process, and counts.

#include <stdexcept>

#include "Bench.h"
#include "platform/render/Offscreen.h"
#include "platform/scene/Stage.h"
#include "support/Backend.h"
#include "support/Campaign.h"
#include "support/Rig.h"

namespace lair::bench {
namespace {

// Each visit watches five tabs for 50 frames of 0.1 seconds, 25 seconds in all, and then idles for
// 3600 / 4 = 900 seconds.
constexpr int kVisitsPerHour = 4;
constexpr int kPaintedFrames = 50;
constexpr double kPaintedFrameSeconds = 0.1;

class LongDay {
public:
    LongDay() { rig_.player().logIn(test::Account::Veteran); }

    void playAnHour() {
        for (int visit = 0; visit < kVisitsPerHour; ++visit) {
            campaign_.lookIn();
            for (const auto tab : {"btn1", "btn2", "btn5", "btn6", "btn3"}) watch(tab);
            campaign_.idle(3600.0 / kVisitsPerHour);
            rig_.forgetRecordings();
        }
        // Checked once an hour, after all four visits, so an error trapped in the first one ends
        // the run only here, through the handler of main.
        if (!rig_.takeErrors().empty()) throw std::logic_error("the client trapped an error");
    }

private:
    void watch(std::string_view tab) {
        rig_.player().press(fmt::format("mainBtn(1).{}", tab));
        for (int frame = 0; frame < kPaintedFrames; ++frame) {
            rig_.step(kPaintedFrameSeconds);
            if (rig_.stage().needsRedraw()) screen_.draw(rig_.stage());
        }
    }

    // Declared first because the three members below are built from it; it is therefore also
    // destroyed last.
    test::Rig rig_;
    test::Backend backend_{rig_};
    test::Campaign campaign_{rig_};
    render::Offscreen screen_{rig_.resources(), 0.65F};
};

}  // namespace
}  // namespace lair::bench

int main() try {
    using namespace lair::bench;
    LongDay day;
    day.playAnHour();
    // The baseline comes after an hour of play, so what the first visits load once does not count
    // as growth. From 100 MB here to 104 MB at the end is 4 %, within the limit.
    const double early = residentMegabytes();
    for (int hour = 2; hour <= 24; ++hour) day.playAnHour();
    const double late = residentMegabytes();

    heading("Resident memory over a day of the veteran's play, painted in software at 462 by 936");
    note("after hour 1", early, "MB");
    note("after hour 24", late, "MB");
    atMost("growth", 100 * (late / early - 1), 5, "%");
    atMost("the most at any time", peakMegabytes(), 150, "MB");
} catch (const std::exception& error) {
    return lair::bench::failed(error);
}
