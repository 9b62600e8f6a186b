#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The recast: for herbs, the server makes one of nine roles on offer the player's own. Diamonds buy nine others.
class Componentchongzhu : public SubPanel {
public:
    static constexpr std::string_view kId = "Componentchongzhu";
    using SubPanel::SubPanel;

    void openWnd();
    /// Draws the panel that has been waiting, unseen, for the first offers of a login.
    void offersArrived();
    void setList();
    /// Marks the offer that has been won.
    void showAnima(Int roleId);

private:
    void initWnd();
    void setListItem(Int position);
    void drawHerbs();
    Int mathNeedNum() const;

    void recast();
    void refreshOffers();
};

}  // namespace lair
