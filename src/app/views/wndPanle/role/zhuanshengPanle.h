#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The rebirth of a role that has run out of evolutions and levels.
class zhuanshengPanle : public SubPanel {
public:
    static constexpr std::string_view kId = "zhuanshengPanle";
    using SubPanel::SubPanel;

    void openWnd();

private:
    bool hasMaterial() const;
    void beReborn();
};

}  // namespace lair
