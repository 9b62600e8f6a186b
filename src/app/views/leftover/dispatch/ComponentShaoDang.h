#pragma once

#include <array>

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// One treasure that two heroes are sent to explore: choosing them, the wait, and the claim. The exploration lives
/// on the server, so nothing changes here before an answer.
class ComponentShaoDang : public Overlay {
public:
    using Overlay::Overlay;

    void openWnd(Int treasure);
    /// Draws the exploration's state again, after an answer.
    void startRe();

private:
    Treasure treasure() const;
    double length(const Treasure& site) const;
    double secondsLeft() const;
    Int now() const;
    void send(Int nType, const Ids& heroes = {}) const;
    Ids chosen() const { return {selectHero_.begin(), selectHero_.end()}; }

    void setName();
    void touchPiece(Int cell, Int piece);
    void raiseGrade() const;
    void setYWGoodsList() const;

    void setHeroList();
    void setHeroListItem(ui::Widget& view, Int hero);
    void setTSHeroItem(Int slot);
    ui::Widget* getHeroListItem(Int hero) const { return child("heroList").findByData(hero); }
    bool isSelect(Int hero) const { return std::ranges::count(selectHero_, hero) > 0; }
    /// The treasure that the hero is exploring; 0 for none.
    Int isTansuoINg(Int hero) const;
    void touchHero(Int hero);
    void offerStamina(Int hero) const;

    void setTsTime();
    void tick();
    void showNews() const;

    void setBtn();
    void offerToFinish() const;
    void playVideo(Int kind);
    void showEventVideo() const;

    Int bzID_ = 0;
    std::array<Int, 2> selectHero_{};  ///< 0 for an empty slot
    Int touchEqu_ = 0;                 ///< the cell whose piece is described; 0 for none
    std::size_t dots_ = 1;
    bool timeUpSent_ = false;
};

}  // namespace lair::leftover
