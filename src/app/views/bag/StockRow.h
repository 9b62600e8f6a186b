#pragma once

#include "app/views/App.h"
#include "platform/ui/Widget.h"

namespace lair {

/// Draws the picture, the name and the held count of goods, a rune or a skill book on a `B_Bag.StockRow`.
void drawStockRow(const App& app, ui::Widget& row, Int cfgId);

}  // namespace lair
