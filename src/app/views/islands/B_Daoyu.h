#pragma once

#include <vector>

#include "app/views/Screen.h"

namespace lair {

struct islandInfo;

/// The islands screen: nine islands of each of four kinds to grab, attach to and collect from, and the records of what
/// others did on the player's own.
class B_Daoyu : public Screen {
public:
    static constexpr std::string_view kId = wnd::kIslands;
    using Screen::Screen;

    /// Stays hidden while a fresh list of the islands is on its way.
    void openWnd();

    /// Starts over on the first tab and its first island.
    void reloadWnd();
    /// Does nothing for an island that is not on show.
    void setDaoyuItemOne(Int islandId);
    /// Chooses one of the nine slots, and offers what can be done on its island.
    void touchIndex(Int slot);
    Int cutTouchIndex() const { return cutTouchIndex_; }
    /// Offers the yield that is left from an island that the player has lost.
    void showMyRes();
    /// The day's grabs.
    void settxextBagNum();
    /// A burst of light on the chosen island.
    void showAnima();
    /// The records page.
    void showMyMsg();

private:
    void initWnd() override;

    void touchTopBtn(Int tab);
    void markTab(Int tab);
    void setDaoyuItemAll();
    void showOwnStay();
    void showRecord(Int index, ui::Widget& row) const;

    void grabOrCollect();
    void collect() const;
    void moveTo(const islandInfo& island, Int request, std::string question, std::string verb);
    void refillGrabs();
    /// Sends a request unless it was last sent a short while ago.
    bool askedAgain(Int request, Int& lastAsked) const;

    /// These two are null when there is none.
    const islandInfo* chosenIsland() const;
    const islandInfo* ownIsland() const;
    Int userId() const;
    Int mathZLTime(const islandInfo& island) const;

    Int curTouch_ = 1;
    Int cutTouchIndex_ = 1;
    /// The ids of the islands on show, by slot.
    std::vector<Int> tbDYmsg_;
};

}  // namespace lair
