#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The players' chat groups, and a button that joins one of them.
class ComponentGonglue : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentGonglue";
    using SubPanel::SubPanel;

    void openWnd();

private:
    void setQQunText();
};

}  // namespace lair
