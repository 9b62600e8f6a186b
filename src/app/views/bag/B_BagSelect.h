#pragma once

#include <vector>

#include "app/views/Popup.h"
#include "app/views/bag/EquipmentShelf.h"

namespace lair {

struct petInfo;

/// The item picker: lets the player choose a piece of equipment or a pet, and leaves its id in `g_selectMsg`.
class B_BagSelect : public Popup {
public:
    static constexpr Int kEquipment = 0;
    static constexpr Int kPets = 101;
    using Popup::Popup;

    void openWnd(Int tag = kEquipment);
    /// Sets what runs at every close, with a choice or without.
    void setSeleFuc(Callback onClose) { onClose_ = std::move(onClose); }
    void closeWnd() override;

private:
    /// An equipment page whose detail has one button, which chooses the piece.
    class Shelf : public EquipmentShelf {
    public:
        using EquipmentShelf::EquipmentShelf;

    private:
        void finishDetail(ui::Widget& detail, const equInfo& piece) override;
    };

    void bindButtons();
    void touchBtn(Int tag);
    void reloadPatList(Int order);
    void drawPetRow(ui::Widget& row, Int petId);
    void touchPet(Int petId);
    void showPet(const petInfo& pet) const;
    void choose(Int id);

    Shelf shelf_{app};
    Callback onClose_;
    std::vector<Int> pets_;
    Int touchedPet_ = 0;
};

}  // namespace lair
