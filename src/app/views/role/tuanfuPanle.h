#pragma once

#include <set>

#include "app/views/Screen.h"

namespace lair {

/// The talent tree: layers of four talents, the detail of the chosen one, and the buttons that spend a point on it,
/// take all points back or draw a new tree. A talent is known by its position in the tree.
class tuanfuPanle : public Screen {
public:
    static constexpr std::string_view kId = wnd::kTalents;
    using Screen::Screen;

    void openWnd();

    void showDecPanle();
    void setFreeTFNum();
    void reloadListShow();
    /// Nothing is drawn or played for a talent that is out of view.
    void setListItemOne(Int position);
    void showListItemEff(Int position);

private:
    void initWnd() override;
    void setReloadTFNum();

    void drawLayer(Int layer, ui::Widget& row);
    void drawTalent(Int position, ui::Widget& cell);
    void playBurst(const ui::Widget& cell);
    ui::Widget* cellOf(Int position) const;
    void touchListItem(Int position);

    void openCatalogue();
    void addPoint();
    void askToReset();
    void askToReroll();
    void offerForDiamonds(std::string question, Int diamonds, Int request);

    Int touchItemID_ = 1;
    /// The talents last drawn as unknown, which burst when they are revealed.
    std::set<Int> tableItemMsg_;
};

}  // namespace lair
