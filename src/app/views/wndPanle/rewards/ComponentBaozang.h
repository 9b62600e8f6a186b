#pragma once

#include "app/views/SubPanel.h"

namespace lair {

struct treasureInfo;

/// Treasure exploration: the treasures are explored one after another, and a video doubles the current one.
class ComponentBaozang : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentBaozang";
    using SubPanel::SubPanel;

    /// `animate` slides the current treasure in, as after a collection.
    void openWnd(bool animate = false);

private:
    void initWnd();
    void mathCurIndex();
    void setList();
    void setListItem(ui::Widget& row, const treasureInfo& treasure);
    void setDecPanle();
    void setScheduleByOne();
    bool drawCountdown();
    void drawReward(ui::Widget& view, const treasureInfo& treasure, std::string_view kindLabel) const;

    void doubleByVideo();
    void collect();
    void showAnima();

    /// Null when all are collected.
    const treasureInfo* current() const;
    std::string titleOf(const treasureInfo& treasure) const;

    Int curIndex_ = 1;
};

}  // namespace lair
