/*
 * Shows the tab bar and keeps its marks in step with the windows. A press opens the tab's window
 * through the window manager, while follow only moves the marks to a window that is already there.
 * Both look up kTabs, which pairs each tab with its window id.
 */
#include "app/common/TabBar.h"

#include <algorithm>

#include "app/common/Buttons.h"
#include "app/common/Nodes.h"
#include "app/common/WndMgr.h"
#include "app/common/_action.h"
#include "platform/ui/Packages.h"

namespace lair {
namespace {

constexpr std::pair<Tab, std::string_view> kTabs[] = {
    {Tab::mainMenu, wnd::kMainMenu}, {Tab::role, wnd::kRole}, {Tab::battle, wnd::kBattle},
    {Tab::islands, wnd::kIslands},   {Tab::pets, wnd::kPets}, {Tab::bag, wnd::kBag},
};

/// Of the middle of the bar's bottom edge.
constexpr Vec2 kPosition{355, 1436};

}  // namespace

TabBar::TabBar(const Frame& context) : app(context), view_(app.packages.create("d_node", "mainBtn(1)")) {
    view_->setPosition(kPosition);
    view_->setData("mainBomBtn");
    for (const auto& entry : kTabs) g_SetBtnOne(app, button(entry.first), [this, tab = entry.first] { press(tab); });
}

TabBar::~TabBar() {
    // The scene shares the view, so it would stay on screen without this.
    view_->removeFromParent();
}

void TabBar::show() {
    interfaceRoot(app).addChild(view_).setVisible(true);
}

void TabBar::press(Tab tab) {
    app.g_WndMgr->openWnd(std::ranges::find(kTabs, tab, &std::pair<Tab, std::string_view>::first)->second);
    // The old tab is unmarked before the new one is marked, so pressing the selected tab again
    // leaves it marked. The reverse order would clear it.
    mark(std::exchange(selected_, tab), false);
    mark(tab, true);
    _action::guodongAction(button(tab).child("icon"));
}

void TabBar::follow(std::string_view wndId) {
    const auto* entry = std::ranges::find(kTabs, wndId, &std::pair<Tab, std::string_view>::second);
    // A window without a tab leaves the selection where it was.
    if (entry == std::end(kTabs) || entry->first == selected_) return;
    mark(std::exchange(selected_, entry->first), false);
    mark(selected_, true);
}

void TabBar::mark(Tab tab, bool selected) const {
    button(tab).child("iconBg").setIcon(backing(selected));
    button(tab).setSelected(selected);
}

ui::Widget& TabBar::button(Tab tab) const {
    return view_->child("btn", static_cast<Int>(tab));
}

}  // namespace lair
