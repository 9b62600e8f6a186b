#pragma once

#include "app/common/WndMgr.h"
#include "app/common/panleMgr.h"
#include "app/views/AppView.h"

namespace lair {

/// The base of the game's windows.
///
///     class B_Pet : public Screen {
///     public:
///         static constexpr std::string_view kId = wnd::kPets;
///         using Screen::Screen;
///
///         void openWnd();
///
///     private:
///         void initWnd() override;
///     };
class Screen : public AppView<Window> {
public:
    using AppView::AppView;
};

}  // namespace lair
