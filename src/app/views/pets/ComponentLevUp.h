#pragma once

#include "app/views/pets/PetPanel.h"

namespace lair {

/// Raises a pet by one level for beast fruits, and shows what that level brings.
class ComponentLevUp : public PetPanel {
public:
    static constexpr std::string_view kId = "ComponentLevUp";
    using PetPanel::PetPanel;

    void openWnd();
    void setPanle();

private:
    void setPanleAtt(const petInfo& pet) const;
    void levelUp();
};

}  // namespace lair
