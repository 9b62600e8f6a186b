// The window manager's operations that no screen needs at present.

#include "app/common/WndMgr.h"
#include "config/Log.h"
#include "platform/core/Clock.h"

namespace lair {

void WndMgr::destroyWnd(std::string_view wndId) {
    // getWnd() is tested first, and an open window is taken to have a table row. Main windows are
    // left open.
    if (getWnd(wndId) && !getTbWndMsg(wndId)->main) popWnd(wndId);
}

void WndMgr::setVisible(std::string_view wndId) {
    if (const Window* window = getWnd(wndId)) return window->rootLayout().setVisible(true);
    app.log.cclog("the window is not open:", wndId);
}

bool WndMgr::isVisible(std::string_view wndId) const {
    const Window* window = getWnd(wndId);
    return window && window->rootLayout().visible();
}

void WndMgr::setWndTouchCallBack(std::string_view wndId, Callback callback) {
    // Works for a closed window too, as only the table row is needed. A second callback replaces
    // the first.
    if (const auto* row = getTbWndMsg(wndId)) touchCallbacks_[row->wndId] = std::move(callback);
}

Callback WndMgr::getWndTouchCallBack(std::string_view wndId) const {
    const auto found = touchCallbacks_.find(wndId);
    // The result may be empty, so test it before calling.
    return found == touchCallbacks_.end() ? Callback() : found->second;
}

void WndMgr::cclogTime(std::string_view label, std::string_view tag) {
    const double now = app.clock.now();
    // Calls at clock times 5, 7 and 10 log 0, 2 and 5.
    if (!firstTimeLogged_) firstTimeLogged_ = now;
    app.log.cclog(label, tag, now - *firstTimeLogged_);
}

}  // namespace lair
