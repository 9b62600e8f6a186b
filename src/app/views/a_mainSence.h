#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/views/Screen.h"

namespace lair {

namespace cfg {
struct MainBtns_D;
}

/// The main menu: a row of feature groups, the buttons of the chosen group, and under them the chosen button's
/// sub-panel. `MainBtns_D` lists them all, each with the role level that opens it.
class a_mainSence : public Screen {
public:
    static constexpr std::string_view kId = wnd::kMainMenu;
    using Screen::Screen;

    void openWnd();

private:
    void initWnd() override;
    void reloadTopBtnListMsg();
    void reloadWnd();

    // The groups. A button that is given no row looks for its own, and is not drawn when that is out of view.
    void reloadTopBtnList();
    void setListItem1(Int key, ui::Widget* row = nullptr);
    void touchTopBtnListItem1(Int key);
    void setTextDec(Int key);

    // The buttons of the chosen group.
    void reloadTopBtnList2();
    void setListItem2(Int key, ui::Widget* row = nullptr);
    void touchTopBtnListItem2(Int key);
    void touchContorl(Int key);

    const cfg::MainBtns_D& button(Int key) const;
    bool isLocked(Int key) const;
    bool takeBadge(Int type, Callback redraw);

    /// The keys of the groups, and of each group's buttons, in the order shown.
    std::vector<Int> MainBtnsMsg1_;
    std::map<Int, std::vector<Int>> MainBtnsMsg2_;
    std::optional<Int> curTouchMainTbn1_;
    std::optional<Int> curTouchMainTbn2_;
};

}  // namespace lair
