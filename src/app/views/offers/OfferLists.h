#pragma once

#include "app/views/Screen.h"

// The two price lists in yuan. They only display: the client takes no payment.
namespace lair {

/// What vouchers cost.
class ComponentCZhi_djz : public Screen {
public:
    static constexpr std::string_view kId = wnd::kVoucherOffers;
    using Screen::Screen;

    void openWnd() { setList(); }

private:
    void setList();
    void setListItem(ui::Widget& row, Int offerId) const;
};

/// The three cards, and which of them the player holds.
class ComponentCZhi_yueka : public Screen {
public:
    static constexpr std::string_view kId = wnd::kCardOffers;
    using Screen::Screen;

    void openWnd();
};

}  // namespace lair
