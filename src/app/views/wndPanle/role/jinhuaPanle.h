#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// Evolves a role that has reached its highest level, which raises that limit and the role's aptitude.
class jinhuaPanle : public SubPanel {
public:
    static constexpr std::string_view kId = "jinhuaPanle";
    using SubPanel::SubPanel;

    void openWnd();

private:
    bool hasMaterial() const;
    void evolve();
};

}  // namespace lair
