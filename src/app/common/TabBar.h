#pragma once

#include <string_view>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

namespace lair {

/// The tabs, numbered like their buttons.
enum class Tab { mainMenu = 1, role, battle, islands, pets, bag };

/// The bar at the bottom of the six main screens. Its selection follows tab presses, and a closing window that
/// uncovers one of the six.
class TabBar {
public:
    explicit TabBar(const Frame& context);
    TabBar(const TabBar&) = delete;
    TabBar& operator=(const TabBar&) = delete;
    ~TabBar();

    ui::Widget& view() const { return *view_; }
    Tab selected() const { return selected_; }

    /// Makes the bar visible, in front of every window.
    void show();
    /// Opens the tab's window and moves the selection to it.
    void press(Tab tab);
    /// Moves the selection to the tab of this window, if it has one.
    void follow(std::string_view wndId);

    /// The picture behind a tab's icon.
    static std::string_view backing(bool selected) { return selected ? "ui://z_Btn/999" : "ui://z_Btn/10"; }

private:
    void mark(Tab tab, bool selected) const;
    ui::Widget& button(Tab tab) const;

    const Frame& app;
    ui::WidgetRef view_;
    Tab selected_ = Tab::battle;
};

}  // namespace lair
