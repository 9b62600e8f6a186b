#pragma once

#include "app/views/App.h"

namespace lair {

namespace ui {
class List;
}

/// Lists the sets of which the role wears pieces, each with their number.
void showWornSets(const App& app, ui::List& list);

}  // namespace lair
