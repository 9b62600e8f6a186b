#pragma once

#include "app/views/SubPanel.h"

namespace lair::leftover {

/// The three traits of a pet's kind, on the pets screen.
class ComponentQB : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentQB";
    using SubPanel::SubPanel;

    void openWnd(Int petId);

private:
    void closeWnd() override;
};

/// The detail of a piece as a sub-panel of the bag, which has since built the detail in.
class equDecItem : public SubPanel {
public:
    static constexpr std::string_view kId = "equDecItem";
    using SubPanel::SubPanel;

    void openWnd(Int equipmentId);
};

/// Shows only what its component holds. The talent tree is the window of the same name.
class tuanfuPanle : public SubPanel {
public:
    static constexpr std::string_view kId = "tuanfuPanle";
    using SubPanel::SubPanel;

    void openWnd() {}
};

}  // namespace lair::leftover
