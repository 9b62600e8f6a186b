#include "app/views/panle/touchDDPanle.h"

#include "app/common/scheduleTime.h"

namespace lair {

void touchDDPanle::openWnd(double seconds) {
    constexpr int kBelowDialogs = -100;
    show({.package = "d_node", .component = "ComFrame1", .layer = kBelowDialogs, .backdrop = std::nullopt});
    // On the blocker's own node, so that the timer of one that was closed early cannot end the next.
    scheduleTime::scheduleByTimes(rootLayout(), seconds, 1, guard([this] { closeWnd(); }));
}

void touchDDPanle::closeWnd() {
    Popup::closeWnd();
    forgetLastError();
}

}  // namespace lair
