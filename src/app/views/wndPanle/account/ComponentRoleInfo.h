#pragma once

#include "app/views/SubPanel.h"

namespace lair {

/// The player's profile: the account, the time played and the lifetime counters.
class ComponentRoleInfo : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentRoleInfo";
    using SubPanel::SubPanel;

    void openWnd();

private:
    void setMsgPanle();
};

}  // namespace lair
