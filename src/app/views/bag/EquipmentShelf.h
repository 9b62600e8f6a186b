#pragma once

#include <optional>
#include <vector>

#include "app/common/View.h"
#include "app/views/AppView.h"

namespace lair {

struct equInfo;
namespace ui {
class List;
}

/// The equipment page that the bag and the item picker have in common: the pieces of one slot or of all in the
/// remembered order, the worn piece and the worn sets above them, and the detail of the piece last touched.
class EquipmentShelf : public AppView<View> {
public:
    /// The filter that lets every slot through.
    static constexpr Int kAllSlots = 0;

    using AppView::AppView;

    /// Takes over the equipment page of a component, with its order buttons.
    void moveInto(ui::Widget& component);

    Int filter() const { return page("c3"); }
    /// Lists the pieces that the filter lets through.
    void build();
    /// The filter of the last `build`.
    std::optional<Int> builtFor() const { return curTouchEuqType_; }
    const std::vector<Int>& listed() const { return EuqBgTbMsg_; }
    /// The piece above the list, and the piece last touched; 0 for none.
    Int worn() const { return curHzbID_; }
    Int touched() const { return curTouchEuqID_; }

    void touch(Int equipmentId);
    /// Hides the detail when the piece has gone.
    void showDetail(Int equipmentId);
    /// Redraws a piece wherever it shows.
    void redraw(Int equipmentId);
    void redrawAll();

    /// Writes how full the bag is.
    void showCount() const;
    /// Offers five more places for diamonds.
    void offerPlaces() const;

protected:
    /// Whether the worn pieces lead the list of all slots.
    virtual bool listsWorn() const { return false; }
    virtual void finishCell(ui::Widget&, const equInfo&) {}
    virtual void finishDetail(ui::Widget&, const equInfo&) {}

private:
    ui::List& list() const;
    std::vector<Int> matchingPieces() const;
    Int wornPiece() const;
    void drawCell(ui::Widget& cell, Int equipmentId);
    void showSets() const;

    std::vector<Int> EuqBgTbMsg_;
    std::optional<Int> curTouchEuqType_;
    Int curHzbID_ = 0;
    Int curTouchEuqID_ = 0;
};

}  // namespace lair
