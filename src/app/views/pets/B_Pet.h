#pragma once

#include <optional>
#include <set>
#include <vector>

#include "app/views/Screen.h"

namespace lair {

struct petInfo;

/// The pets screen: seven battle slots, the sorted list and the selected pet's detail.
class B_Pet : public Screen {
public:
    static constexpr std::string_view kId = wnd::kPets;
    using Screen::Screen;

    void openWnd();

    /// The selected pet, which may have been released since.
    std::optional<Int> cutTouchID() const { return cutTouchID_; }

    void reloadBatPatItemOne(Int slot);
    /// Redraws a pet's row if the list shows it.
    void setListItem(Int petId);
    void setPetDecPanl();
    /// By default in the order that the device remembers.
    void reloadPatList(std::optional<Int> order = {});
    void setPetNumText();
    /// Turns the battle button to what its next press does.
    void showDeployed(bool deployed) const { setPage("c5", deployed); }
    void showAnima(Int slot) const;

private:
    void initWnd() override;
    void initCheckBtn();
    void reloadBatPatItemAll();
    void drawRow(ui::Widget& row, Int petId);
    void drawFigures(const petInfo& pet) const;
    void touchPetItem(std::optional<Int> petId);
    const petInfo* selected() const;

    template <class Panel>
    void train();
    void openSkills();
    void openSpiritDomain();
    void requestForSelected(Int nType) const;
    void offerBattleSlot(Int slot);
    void offerPlaces();

    bool releasing() const { return page("c1") == 1; }
    bool mayRelease(Int petId) const;
    void flipReleaseMode();
    void beginOrCancelRelease();
    void confirmRelease();
    void tick(Int petId);
    void tickAll();
    void showCheckBtn();

    std::optional<Int> cutTouchID_;
    std::vector<Int> petTbMsg_;
    /// The first pet drawn since the list was last rebuilt.
    std::optional<Int> first_;
    /// The pets ticked for release.
    std::set<Int> selectPetMsg_;
    /// The pet that was selected when the release began. "All" spares it.
    std::optional<Int> tunshiPet_;
};

}  // namespace lair
