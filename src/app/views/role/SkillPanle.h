#pragma once

#include "app/views/Screen.h"

namespace lair {

/// The role's skills, one to a layer, and the knowledge that buys their levels: it gathers tick by tick, the faster the
/// higher the role's comprehension, until the player collects it.
class SkillPanle : public Screen {
public:
    static constexpr std::string_view kId = wnd::kRoleSkills;
    using Screen::Screen;

    void openWnd();

    /// Draws the comprehension and the income.
    void initTextPanle();
    /// Draws the income, and keeps it ticking.
    void setBar2();
    /// Without a row, draws the layer's own if it is in view.
    void setListItem(Int layer, ui::Widget* row = nullptr);

private:
    void initWnd() override;
    void setListPanle();
    void setXueshiText();
    void startTick();

    void raiseComprehension();
    void raiseSkill(Int layer, Int knowledge);
    void showAnima(Int layer);

    /// Counts on past the time for which knowledge gathers.
    double secondsGathered_ = 0;
};

}  // namespace lair
