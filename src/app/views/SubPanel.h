#pragma once

#include "app/common/WndMgr.h"
#include "app/common/panleMgr.h"
#include "app/views/AppView.h"

namespace lair {

/// The base of the game's sub-panels.
///
///     class ComponentTL : public SubPanel {
///     public:
///         static constexpr std::string_view kId = "ComponentTL";
///         using SubPanel::SubPanel;
///
///         void openWnd(Int petId);
///     };
class SubPanel : public AppView<Panel> {
public:
    using AppView::AppView;
};

}  // namespace lair
