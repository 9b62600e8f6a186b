#pragma once

#include <string_view>

#include "app/common/View.h"

namespace lair {

class WndMgr;

/// A full-screen window on the window manager's stack. A class names its row of the window table in `kId` and has a
/// public `openWnd`, with whatever arguments it needs, which runs at every opening.
class Window : public View {
public:
    std::string_view wndId() const { return wndId_; }
    /// The top margin that keeps the child "safeArea" clear of a notch, and the height left below it.
    float basePos() const { return basePos_; }
    float height() const { return height_; }

    /// Runs `closeWnd` and shows the window below again. The object lives to the end of the frame.
    void close();

protected:
    /// Runs once, before the first `openWnd`.
    virtual void initWnd() {}
    /// Runs when the window closes itself, but not when another replaces it.
    virtual void closeWnd() {}
    /// Runs when the window is discarded, whether it was closed or replaced.
    virtual void onDiscarded() {}

private:
    friend class WndMgr;

    WndMgr* manager_ = nullptr;
    std::string_view wndId_;
    float basePos_ = 0;
    float height_ = 0;
};

}  // namespace lair
