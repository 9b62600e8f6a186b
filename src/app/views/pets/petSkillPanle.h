#pragma once

#include "app/views/pets/PetPanel.h"

namespace lair {

/// Teaches a pet a skill from a book or makes it forget one, and devours books for their family's proficiency.
class petSkillPanle : public PetPanel {
public:
    static constexpr std::string_view kId = "petSkillPanle";
    using PetPanel::PetPanel;

    void openWnd();
    /// The book that was selected last.
    Int showCfgID() const { return showCfgID_; }
    void touchGoodsItem(Int bookId);

    void showAnima0() const;          ///< A book was devoured.
    void showAnima1(Int slot) const;  ///< A skill was forgotten.
    void showAnima2(Int slot) const;  ///< A skill was learnt.

private:
    enum class Shown { book, slot, nothing };

    void initWnd();
    void setTextPanle(const petInfo& pet);
    void reloadList();
    void setListItemPet(ui::Widget& row, Int bookId);
    void touchIndex(Int slot);
    void setDecPanle(Int skillId, Shown source);
    Shown shown() const;
    void learnOrForget();
    void devour();

    Int showCfgID_ = 0;
    Int selfIndex_ = 0;
    Int curTouchGoodsID_ = 0;
};

}  // namespace lair
