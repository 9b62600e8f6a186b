#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The newcomer pack: what it holds, and the button that buys it once for vouchers.
class ComponentCzhixinshou : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentCzhixinshou";
    using SubPanel::SubPanel;

    void openWnd();
    /// Shows whether the pack is bought.
    void setBtn();

private:
    void initWnd();
    void setList();
    void setListItem(ui::Widget& row, Int index) const;
    void buy();
};

}  // namespace lair
