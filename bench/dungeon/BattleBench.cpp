// How much of the processor the idle game takes: the whole client and its server, with the battle field covered.

#include <stdexcept>

#include "Bench.h"
#include "app/common/WndMgr.h"
#include "app/control/bat/batTbMsg.h"
#include "support/Backend.h"
#include "support/DungeonSetups.h"
#include "support/Rig.h"

using namespace lair;

int main() try {
    constexpr int kSeconds = 1800;
    constexpr int kFramesPerSecond = 60;

    test::Rig rig;
    test::Backend backend(rig);
    rig.player().logIn(test::Account::Veteran);
    test::deployAllPets(rig, backend.server);
    App& app = rig.app();
    app.g_WndMgr->openWnd(wnd::kDungeonChoice);
    // A field with empty slots would make the battle cheaper, so the figures count only with every
    // slot filled.
    if (std::ssize(app.g_batTbMsg->getFbPetMsg()) != kBattleSlots) throw std::logic_error("the veteran lacks pets");

    const Int firstFloor = app.player->floor();
    const double spent = bench::cpuSeconds([&] {
        // Steps through simulated time without waiting for it: 108,000 frames stand for half an
        // hour.
        for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) rig.step(1.0 / kFramesPerSecond);
    });
    // Checked before anything is printed, so a run that went wrong yields no figures.
    if (!rig.takeErrors().empty()) throw std::logic_error("the client trapped an error");

    bench::heading("The dungeon battle behind another window: the veteran with seven pets, 60 frames a second");
    // 1,800 simulated seconds reach the target of 2,000 when they take at most 0.9 s of processor
    // time.
    bench::atLeast("Speed against real time", kSeconds / spent, 2000, "x");
    bench::note("Floors won in that half hour", static_cast<double>(app.player->floor() - firstFloor));
} catch (const std::exception& error) {
    return lair::bench::failed(error);
}
