#pragma once

#include "app/views/Screen.h"

namespace lair {

struct spiritSlotInfo;

/// The spirit domain: for each race, eight slots around the race's own spirit, which strengthen all its pets.
class B_mShuoChang : public Screen {
public:
    static constexpr std::string_view kId = wnd::kSpiritDomain;
    using Screen::Screen;

    void openWnd() { reload(); }

    void reload();
    /// Item 0 is the race's spirit, and 1 to 8 are the slots.
    void setItem(Int index);
    void touchItem(Int index);
    void setQiHeBar() const;

private:
    void initWnd() override;
    void setItem0();
    void showDecPanle(Int index) const;
    void describeRace() const;
    void describeSlot(Int index) const;

    void offerActivation(Int index);
    void askToChange();
    void change() const;
    void request(Int nType, Int index) const;
    void explode(Int index) const;

    Int race() const { return page("c1") + 1; }
    Int fitGrade() const;
    const spiritSlotInfo* slot(Int index) const;
    bool isOpen(Int index) const;

    Int touchIndex_ = 1;
    /// The price of a change is asked about once.
    bool queding_ = false;
};

}  // namespace lair
