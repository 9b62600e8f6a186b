#pragma once

#include "app/views/pets/PetPanel.h"

namespace lair {

/// Refines a pet's skills for alchemy stones.
class ComponentTL : public PetPanel {
public:
    static constexpr std::string_view kId = "ComponentTL";
    using PetPanel::PetPanel;

    void openWnd();
    void setTextPanle();
};

}  // namespace lair
