/*
 * Gives main-menu entries without a feature a panel type of their own, so that they can be opened
 * like others. The entries differ only in their kId.
 */
#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// A main-menu entry whose feature is not open: it shows its component and does nothing.
struct Placeholder : SubPanel {
    using SubPanel::SubPanel;

    void openWnd() {}
};

// Constructors are not passed on by inheritance alone, so each entry repeats the using line to be
// built like a SubPanel.
struct ComponentHeishi : Placeholder {
    static constexpr std::string_view kId = "ComponentHeishi";
    using Placeholder::Placeholder;
};

struct ComponentHunPo : Placeholder {
    static constexpr std::string_view kId = "ComponentHunPo";
    using Placeholder::Placeholder;
};

struct ComponentLevReward : Placeholder {
    static constexpr std::string_view kId = "ComponentLevReward";
    using Placeholder::Placeholder;
};

struct ComponentMainRw : Placeholder {
    static constexpr std::string_view kId = "ComponentMainRw";
    using Placeholder::Placeholder;
};

struct Componenttouzi : Placeholder {
    static constexpr std::string_view kId = "Componenttouzi";
    using Placeholder::Placeholder;
};

}  // namespace lair
