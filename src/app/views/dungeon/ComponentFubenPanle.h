#pragma once

#include <optional>

#include "app/views/Screen.h"

namespace lair {

/// The dungeon choice: the three dungeons with their locks and best floors, and the details of one of them.
class ComponentFubenPanle : public Screen {
public:
    static constexpr std::string_view kId = wnd::kDungeonChoice;
    using Screen::Screen;

    void openWnd();
    /// By default the dungeon shown last.
    void showDecPanle(std::optional<Int> dungeon = {});
    /// Redraws the treasury, if that dungeon is the one on show.
    void reloadDecPanle(Int dungeon) const;

private:
    void initWnd() override;

    void drawCard(Int dungeon) const;
    bool unlocked(Int dungeon) const;
    bool mayEnter(Int dungeon) const;
    void enter();

    Int curIndex_ = 1;
};

}  // namespace lair
