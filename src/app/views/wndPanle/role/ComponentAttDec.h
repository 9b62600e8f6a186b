#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// Explains the attributes. Its component holds all the text.
class ComponentAttDec : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentAttDec";
    using SubPanel::SubPanel;

    void openWnd() {}
};

}  // namespace lair
