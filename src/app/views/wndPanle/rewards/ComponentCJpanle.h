#pragma once

#include <vector>

#include "app/views/SubPanel.h"
#include "player/Entries.h"

namespace lair {

/// The current chapter of the achievements: its goals, and the four rewards for reaching them all.
class ComponentCJpanle : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentCJpanle";
    using SubPanel::SubPanel;

    void openWnd();

private:
    void initWnd();
    void setList();
    void setListItem(ui::Widget& row, const achieveInfo& goal);
    void isReward(bool allDone);
    void isRewardPanle();
    void setTitle();
    Int progressOf(const achieveInfo& goal) const;

    /// In the order of the list.
    std::vector<achieveInfo> cjMsg_;
};

}  // namespace lair
