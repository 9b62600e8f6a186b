#pragma once

#include <optional>
#include <vector>

#include "app/views/Screen.h"
#include "app/views/bag/BagShelf.h"
#include "player/Keyed.h"

namespace lair {

/// The bag's tabs, numbered like their buttons.
namespace BagTab {
inline constexpr Int equipment = 0;
inline constexpr Int goods = 100;
inline constexpr Int runes = 101;
inline constexpr Int skillBooks = 102;
}  // namespace BagTab

/// The bag: equipment, goods, runes and pet skill books, each on a tab.
class B_Bag : public Screen {
public:
    static constexpr std::string_view kId = wnd::kBag;
    /// The look of a bag that lies over the role sheet, with a close button in place of the tab bar.
    static constexpr Int kOverRoleSheet = 1;
    using Screen::Screen;

    /// With a slot, shows the equipment for that slot whatever the tab.
    void openWnd(Int tab = BagTab::equipment, std::optional<Int> slot = {}, std::optional<Int> look = {});
    void touchBtn(Int tab, bool rebuild = false);

    // Equipment.

    void setBagNum() const { shelf_.showCount(); }
    void reloadListEuq(bool rebuild);
    void setListItemEqu(Int equipmentId) { shelf_.redraw(equipmentId); }
    /// Draws the detail of the selected piece again.
    void showEquDecPanle() { shelf_.showDetail(curTouchEuqID()); }
    Int curTouchEuqID() const { return shelf_.touched(); }

    // Goods, runes and books. A row that is not on show is left alone.

    /// Redraws the row of an id, and its description if that is open.
    void setListItemGoods(Int cfgId);
    void setListItemRune(Int runeId) { setListItemGoods(runeId); }
    void setListItemPet(Int bookId) { setListItemGoods(bookId); }
    /// The same, but goods that have run out while described leave the list.
    void goodsChanged(Int goodsId);

private:
    void initWnd() override;
    void closeWnd() override;

    void bindTab(ui::Widget& button, Int tab);
    void markFilledSlots() const;
    void reloadList(bool rebuild);
    std::vector<Int> heldIds() const;
    void dropUnknownGoods() const;
    const Keyed<Int>& stock() const;
    void drawRow(ui::Widget& row, Int cfgId);
    void touchGoodsItem(const ui::Widget& row, Int cfgId);
    void select(Int cfgId);

    BagShelf shelf_{app};
    Int touchTag_ = BagTab::equipment;
    std::vector<Int> BgTbMsg_;
    std::optional<Int> curTouchGoodsType_;  ///< The tab that `BgTbMsg_` was listed for.
    Int curTouchGoodsID_ = 0;
};

}  // namespace lair
