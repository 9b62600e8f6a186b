#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The feedback box, whose text goes to the server.
class ComponentKefu : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentKefu";
    using SubPanel::SubPanel;

    void openWnd();

private:
    void submit();
};

}  // namespace lair
