#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

namespace lair {

namespace ui {
class Widget;
}

/// The client frame's calls to the floors above it. `init` connects them; until then each does nothing.
struct FrameHooks {
    /// Runs the continuation of the guide step on show, if there is one.
    Callback continueGuide = [] {};
    Callback closeTouchBlocker = [] {};
    std::function<void(Int helpId)> openHelp = [](Int) {};
    /// Drops the attribute listeners of a window that goes.
    std::function<void(std::string_view wndId)> delRegisterAttLisener = [](std::string_view) {};
    /// Writes the player's amount of a resource into a widget, now and at every change.
    std::function<void(Int resId, std::string_view wndId, Int tag, ui::Widget& counter)> setItemCallback =
        [](Int, std::string_view, Int, ui::Widget&) {};

    /// Ends with the login that the hooks belong to.
    Lifetime lifetime;
};

}  // namespace lair
