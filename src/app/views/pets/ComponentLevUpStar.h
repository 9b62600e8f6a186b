#pragma once

#include "app/views/pets/PetPanel.h"

namespace lair {

/// Feeds the selected pet one of seven fragments, a cell for each quality, for star experience.
class ComponentLevUpStar : public PetPanel {
public:
    static constexpr std::string_view kId = "ComponentLevUpStar";
    using PetPanel::PetPanel;

    void openWnd();
    void buyListItemEff(Int goodsId) const;

private:
    void setGoodsItemOne(Int index);
    void setTouchItem(Int index);
    void feed();

    Int touchIndex_ = 1;
};

}  // namespace lair
