#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace lair::ui {

/// The name of the controller behind `Widget::selected`.
inline constexpr std::string_view kSelected = "selected";

/// What only components and buttons have, kept apart so that the many plain widgets stay small.
struct Wiring {
    struct RestingLook {
        Vec2 scale;
        Color tint;
    };

    bool isComponent = false;
    /// Whether lookups that start outside pass over the component's own children.
    bool closed = false;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<std::unique_ptr<Transition>> transitions;

    std::string titleName = "title";
    std::string iconName = "icon";
    /// The controller whose page number is the widget's text.
    Controller* textController = nullptr;
    std::string text;
    std::string icon;

    /// What the package has a click do before the listeners run.
    Callback action;
    std::vector<Callback> listeners;
    std::optional<RestingLook> beforePress;
};

}  // namespace lair::ui
