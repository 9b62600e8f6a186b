#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// Buys the role 1, 10 or 50 levels for coins, and shows what a level adds to each main attribute.
class LvUpPanle : public SubPanel {
public:
    static constexpr std::string_view kId = "LvUpPanle";
    using SubPanel::SubPanel;

    void openWnd();

private:
    void drawOffer(Int levels, std::string_view controller);
    void levelUp(Int levels);
};

}  // namespace lair
