#pragma once

#include <string_view>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

namespace lair {

struct PathEnd {
    ui::Widget* control = nullptr;
    bool lostOnTheWay = false;  ///< An element before the last found nothing.
};

/// Finds the control that a guide step names, as in "euqPanle|bagListEuq|child". The walk starts in the top window, and
/// each element is a child's name or one of these:
///
/// - "root" and "panleWnd" jump to the interface root and to the sub-panel on show;
/// - "child" takes the child at the next of the `positions` ("2_3", counted from 1), or the first;
/// - "custom" takes the child whose custom data is the next element.
PathEnd followControlPath(const Frame& app, std::string_view path, std::string_view positions);

}  // namespace lair
