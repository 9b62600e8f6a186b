#pragma once

#include <optional>
#include <vector>

#include "app/views/Screen.h"

namespace lair {

struct equInfo;

/// The equipment screen: inlays, enhances or levels up one piece. The buttons of its detail switch between the three.
class C_EquContorl : public Screen {
public:
    static constexpr std::string_view kId = wnd::kEquipment;
    using Screen::Screen;

    /// The mode is an `EquipmentMode`.
    void openWnd(Int mode, Int equipmentId);
    void reloadZbDecPanle() const;

    /// Draws the sockets.
    void setXQPanle();
    /// Redraws the row of a rune, and its detail if it is the selected one.
    void setListItemRune(Int runeId);

    /// After a try, also tells its `EnhanceOutcome` and marks the line that changed.
    void setQHPanle(std::optional<Int> outcome = {}, Int changedLine = 0) const;
    void setLevUpPanle() const;
    void setGoodsNum() const;

private:
    void initWnd() override;

    /// A blank one if the piece has gone.
    const equInfo& piece() const;
    void showTag(Int mode);
    void send(Int request, std::optional<Int> value = {}) const;

    void reloadBagList();
    void drawRuneRow(ui::Widget& row, Int runeId);
    void touchGoodsItem(Int runeId);
    void touchRuneItemDec() const;
    bool checkHammerFor(Int runeId) const;
    void addSocket();
    void inlay();
    void removeRune(Int socket);
    void merge();

    void showOutcome(Int outcome, Int line) const;
    void enhance();
    void levelUp();

    Int zbID_ = 0;
    Int curTouchGoodsID_ = 0;  ///< The selected rune.
    /// Listed once, so that no row moves while the player inlays and merges.
    std::optional<std::vector<Int>> runes_;
};

}  // namespace lair
