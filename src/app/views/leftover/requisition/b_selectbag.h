#pragma once

#include "app/views/leftover/Views.h"
#include "app/views/leftover/requisition/Candidates.h"

namespace lair::leftover {

/// Picks the piece, goods or rune to hand in for a requisition. Closing it hands the selection in.
class b_selectbag : public Overlay {
public:
    using Overlay::Overlay;

    static constexpr Int kEquipmentPage = 0;

    /// Any page but the equipment's shows goods and runes.
    void openWnd(Int page, Int requisition = 0);
    void closeWnd() override;
    void reloadList();

private:
    enum class Grade : Int { ordinary = 1, perfect = 2 };

    bool showsEquipment() const { return showTag_ == kEquipmentPage; }
    ui::Widget& list() const { return child(showsEquipment() ? "equList" : "goodsList"); }
    bool locked(Int entry) const;
    void chooseGrade(Grade grade);
    void setEuqListItemOne(Int piece, ui::Widget& cell);
    void setGoodsListItemOne(Int goods, ui::Widget& cell);
    void markCells() const;
    bool toggleDetail(Int entry);
    void closeDetail();
    void touchEquItem(Int piece);
    void touchGoodsItem(Int goods);
    void touchCheckBtn(Int entry);
    bool limitsLifted() const;
    void handInAndClose();

    Int jxIndex_ = 0;
    Int showTag_ = kEquipmentPage;
    Grade showJXType_ = Grade::ordinary;
    Number curSelect_;
    Number touchID_;  ///< the entry whose detail shows
    std::optional<Candidates> candidates_;
};

}  // namespace lair::leftover
