#pragma once

#include <set>

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// Feeds skill items from the bag to one of a battle unit's four skill slots, for experience.
class skillLevUpPanle : public Embedded {
public:
    using Embedded::Embedded;

    void openWnd(ui::Widget& component, Int skill = 0, Int unit = 0, Int slot = 0);
    /// Shows every quality again.
    void reloadWnd();
    /// Celebrates a finished devour.
    void endAnima(Int experience);
    /// Draws a skill cell with its level, and gives the level.
    Int setSkillLevItem(Int skill, ui::Widget& cell, bool noBar = false);

private:
    void initWnd();
    void devour() const;
    void touchSkillIndexFuc(Int slot);
    void setSkillIcon(Int slot) const;
    void setTSSkillBook() const;
    void bindStoredSwitch(const std::string& name, const std::string& key) const;
    void initYansCheckbtn();
    void showAllQualities();
    void toggleQuality(Int quality);
    void reloadBagList();
    void setHeroSkillListItem(ui::Widget& row, Int position);
    void selAllItem();
    void delAllItem();

    Int batIndex_ = 0;
    Int skillIndex_ = 0;
    Int touchSkillIndex_ = 1;
    std::set<Int> showYanse_;
    std::vector<SkillRecord> SkillBag_;
    std::set<Int> tbSkillCfgID_;  ///< the selected records
};

}  // namespace lair::leftover
