#pragma once

#include <optional>

#include "app/views/SubPanel.h"

namespace lair {

struct petInfo;

/// The base of the pets screen's sub-panels, each of which works on the selected pet. They ask the screen for it,
/// because a panel comes back with a new window, which may have selected another.
class PetPanel : public SubPanel {
public:
    using SubPanel::SubPanel;

protected:
    /// Without a selected pet the panel hides, and this gives null.
    const petInfo* turnToSelected();
    /// Null once the pet has gone.
    const petInfo* pet() const;
    void drawName(const petInfo& pet) const;
    /// Sends nothing once the pet has gone.
    void request(Int nType, std::optional<Int> value = {}) const;

    void closeWnd() override { parentLayout().setPage("c2", 0); }

private:
    Int petID_ = 0;
};

}  // namespace lair
