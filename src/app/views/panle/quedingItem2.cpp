/*
 * Shows a text while the transition "t0" plays, then runs the caller's onEnd, if there is one, and
 * after it closes the window.
 */
#include "app/views/panle/quedingItem2.h"

namespace lair {

void quedingItem2::openWnd(std::string_view text, Callback onEnd) {
    show({.package = "d_node", .component = "queding_panle2", .layer = -4, .backdrop = std::nullopt});
    child("text").setText(text);
    rootLayout().transition("t0").play(guard([this, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        closeWnd();
    }));
}

void quedingItem2::closeWnd() {
    Popup::closeWnd();
    forgetLastError();
}

}  // namespace lair
