#pragma once

#include "app/views/dungeon/FieldPanel.h"

namespace lair {

namespace cfg {
struct map_D;
}

/// The list of dungeons over the battle field, each with its floor and a button that enters it.
class ComponentFb : public FieldPanel {
public:
    static constexpr std::string_view kId = "ComponentFb";
    using FieldPanel::FieldPanel;

    void openWnd();

private:
    void drawRow(const cfg::map_D& dungeon, ui::Widget& row);
    void enter(const cfg::map_D& dungeon);
};

}  // namespace lair
