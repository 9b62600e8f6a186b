// What a player waits for on opening a window that has been open before: building it, filling it and painting its
// first frame in software.

#include <stdexcept>

#include "Bench.h"
#include "app/common/WndMgr.h"
#include "platform/render/Offscreen.h"
#include "platform/storage/KeyValueStore.h"
#include "support/Backend.h"
#include "support/Rig.h"

namespace lair::bench {
namespace {

constexpr int kTrials = 3;
constexpr double kFrameMilliseconds = 1000.0 / 60;

/// The veteran on a fresh client, in which no window but the field has been open.
class Visitor {
public:
    Visitor() {
        rig_.store().setInteger("daoyuHelp", 1);
        player_.logIn(test::Account::Veteran);
    }

    /// Nothing for an id that has no window class.
    std::optional<double> millisecondsToOpen(std::string_view wndId) {
        const Work open = approach(wndId);
        screen_.draw(rig_.stage());
        const double spent = cpuSeconds([&] {
            open();
            screen_.draw(rig_.stage());
        });
        if (!rig_.takeErrors().empty()) throw std::logic_error("the client trapped an error");
        const bool opened = windows().getTopWndID() == wndId;
        player_.wait(0.5);
        screen_.draw(rig_.stage());
        windows().closeWnd();
        return opened ? std::optional(1000 * spent) : std::nullopt;
    }

private:
    WndMgr& windows() { return *rig_.app().g_WndMgr; }

    /// Goes to where the window is opened from, and gives the last step.
    Work approach(std::string_view wndId) {
        if (wndId == wnd::kEquipment) {
            windows().touchMainBtn2(Tab::bag);
            player_.pressRowAt("bagListEuq", 0);
            return [this] { player_.press("btnQH"); };
        }
        if (wndId == wnd::kDuel) {
            windows().touchMainBtn2(Tab::islands);
            player_.wait(0.5);
            player_.press("dyItem8");
            return [this] {
                player_.press("btnQD");
                player_.waitUntil([this] { return windows().getTopWndID() == wnd::kDuel; });
            };
        }
        windows().openWnd(wndId == wnd::kBattle ? wnd::kMainMenu : wnd::kBattle);
        return [this, wndId] {
            WndMgr::getTbWndMsg(wndId)->showBtn ? windows().openWnd(wndId) : windows().showWnd(wndId);
            player_.frame();
        };
    }

    test::Rig rig_;
    test::Backend backend_{rig_};
    test::ScriptedPlayer& player_ = rig_.player();
    render::Offscreen screen_{rig_.resources(), 0.65F};
};

/// The best of a few clients.
std::optional<double> secondOpening(std::string_view wndId) {
    std::optional<double> best;
    for (int trial = 0; trial < kTrials; ++trial) {
        Visitor visitor;
        if (!visitor.millisecondsToOpen(wndId)) return std::nullopt;
        const double spent = visitor.millisecondsToOpen(wndId).value();
        best = std::min(spent, best.value_or(spent));
    }
    return best;
}

}  // namespace
}  // namespace lair::bench

int main() try {
    using namespace lair::bench;
    heading("The second opening of each window, with its first frame painted in software at 462 by 936");
    for (const lair::wndMsgRow& row : lair::wndMsg()) {
        if (const auto spent = secondOpening(row.wndId)) atMost(row.wndId, *spent, kFrameMilliseconds, "ms");
    }
} catch (const std::exception& error) {
    return lair::bench::failed(error);
}
