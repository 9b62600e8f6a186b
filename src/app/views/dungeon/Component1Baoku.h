#pragma once

#include "app/views/dungeon/FieldPanel.h"

namespace lair {

/// The treasury's sub-panel: its level, what it holds and can hold, and the price of the next level.
class Component1Baoku : public FieldPanel {
public:
    static constexpr std::string_view kId = "Component1Baoku";
    using FieldPanel::FieldPanel;

    /// For the chosen dungeon unless one is given.
    void openWnd(std::optional<Int> dungeon = {});
    void setPanle();

private:
    Int index_ = 1;
};

}  // namespace lair
