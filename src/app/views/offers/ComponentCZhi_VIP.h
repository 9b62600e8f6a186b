#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The VIP level, the way to the next, and the reward that each level gives once.
class ComponentCZhi_VIP : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentCZhi_VIP";
    using SubPanel::SubPanel;

    void openWnd();
    /// Without a row, draws the level's own if it is in view.
    void setListItem(ui::Widget* row, Int level);
    /// Celebrates a claim on the level's row.
    void showAnima(Int level);

private:
    void setLevMsg();
    void setList();
    void claim(Int level);
    bool claimed(Int level) const;
    ui::Widget* rowOf(Int level) const;

    Int lev_ = 1;
};

}  // namespace lair
