#pragma once

#include <optional>
#include <vector>

#include "app/views/Screen.h"

namespace lair {

struct rankUserInfo;

/// The rank list: the twenty players with the best floors, and the player's own row below them.
class rankPanle : public Screen {
public:
    static constexpr std::string_view kId = wnd::kRankList;
    using Screen::Screen;

    /// Stays hidden while a fresh list is on its way.
    void openWnd();
    void setList();
    void setMyItem();

private:
    void setListItem(ui::Widget& row, const rankUserInfo& user, Int position) const;

    /// User ids, best first.
    std::vector<Int> tbSmg_;
    /// Where the player stands in that list.
    std::optional<Int> rankMy_;
};

}  // namespace lair
