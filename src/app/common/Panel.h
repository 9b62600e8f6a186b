#pragma once

#include "app/common/View.h"

namespace lair {

class panleMgr;

/// A sub-panel: one feature shown inside a window. A class names its row of the sub-panel table in `kId` and has a
/// public `openWnd`, with up to four arguments, which runs at every showing. The object is kept for the whole login
/// while its component comes and goes, so `openWnd` binds and draws everything and no widget is remembered.
class Panel : public View {
public:
    /// The component of the window that the panel is shown in. Throws once that window has gone.
    ui::Widget& parentLayout() const;

    /// Runs `closeWnd` and removes the panel, which then does not come back with its window.
    void close();

protected:
    /// Runs when the panel closes itself or gives way to another, but not when its window is switched.
    virtual void closeWnd() {}

private:
    friend class panleMgr;

    panleMgr* manager_ = nullptr;
    /// Not owned, so that the panel, which outlives its window, does not keep a closed window alive.
    std::weak_ptr<ui::Widget> parentLayout_;
};

}  // namespace lair
