#pragma once

#include <optional>

#include "app/views/SubPanel.h"

namespace lair {

/// The settings: sound, the battle's display, and which qualities of loot the server parts with as it drops.
class ComponentSet : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentSet";
    using SubPanel::SubPanel;

    void openWnd(std::optional<Int> fromBattle = {});

private:
    void initWnd();
    void bindDisplaySwitches();
    void setCheckBtnEqu();
    void setCheckBtnCw();
    void bindFlags(std::string_view stem, Int count, Int listId, Int request);
    void setVolume(double percent);
    void switchSound(bool on);
};

}  // namespace lair
