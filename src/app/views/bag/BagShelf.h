#pragma once

#include <set>

#include "app/views/bag/EquipmentShelf.h"

namespace lair {

/// The bag's equipment page, which also lists what is worn and has a mode for decomposing many pieces at once.
class BagShelf : public EquipmentShelf {
public:
    using EquipmentShelf::EquipmentShelf;

    void bindDecomposing();

private:
    bool listsWorn() const override { return true; }
    void finishCell(ui::Widget& cell, const equInfo& piece) override;

    bool mayGo(Int equipmentId) const;
    void tick(Int equipmentId);
    void tickAll();
    void decomposeTicked();
    void decompose(std::vector<Int> pieces);

    std::set<Int> selectMsg_;
};

}  // namespace lair
