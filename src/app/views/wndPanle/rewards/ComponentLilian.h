#pragma once

#include <vector>

#include "app/views/SubPanel.h"
#include "player/Keyed.h"

namespace lair {

/// The daily tasks, to claim or to swap for a video, under the daily level that they earn.
class ComponentLilian : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentLilian";
    using SubPanel::SubPanel;

    void openWnd();
    void setList();
    /// Draws a task again if it is in view.
    void reloadListItem(Int taskId);
    /// The daily level and what it gives.
    void setPanleDec();

private:
    void setPanleDec2(const Keyed<double>& bonuses);
    void setListItem(ui::Widget& row, Int taskId);

    void claim(Int taskId);
    void askToSwap(Int taskId);
    void swapAfterVideo(Int taskId, Int videoKind);

    /// Task ids in the order of the list.
    std::vector<Int> dalitTbMsg_;
};

}  // namespace lair
