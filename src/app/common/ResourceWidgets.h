#pragma once

#include <string_view>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

// The counters that a view may carry: "resTip1" for coins, "resTip2" for diamonds and "resTip3" for crystals.

namespace lair {

/// Keeps the view's counters current for as long as the window exists.
void setResItem(const Frame& app, const ui::Widget& view, std::string_view wndId, Int tag = 1);
/// The same for the coin counter alone, which is all that a sub-panel has.
void setCoinItem(const Frame& app, const ui::Widget& view, std::string_view wndId, Int tag = 1);

}  // namespace lair
