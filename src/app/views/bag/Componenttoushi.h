#pragma once

#include <optional>

#include "app/gData/tbMsg/selectMsg.h"
#include "app/views/SubPanel.h"
#include "player/formulas/Inheritance.h"

namespace lair {

/// Inheritance: the piece of equipment or the pet in slot 1 takes over a share of the level of the one in slot 2.
class Componenttoushi : public SubPanel {
public:
    static constexpr std::string_view kId = "Componenttoushi";
    using SubPanel::SubPanel;

    void openWnd();
    /// Shows the result of an inheritance.
    void reloadWnd(GSelectTag kind);

private:
    GSelectTag mode() const;
    Int selection(GSelectTag kind, Int slot) const;
    std::optional<formulas::Lineage> lineage(GSelectTag kind, Int id) const;

    void touchShowBag(Int slot);
    void selectBagClose(Int slot);
    void redraw();
    void drawSlots(GSelectTag kind) const;
    void setZbItemOne(Int slot, Int equipmentId) const;
    void setCwItemOne(Int slot, Int petId) const;
    void showAnima() const;

    void clearTerms() const;
    std::optional<formulas::Inheritance> setTextlev() const;
    bool canPay(const formulas::Inheritance& terms) const;
    void inherit();
};

}  // namespace lair
