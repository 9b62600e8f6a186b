#pragma once

#include "app/views/SubPanel.h"

namespace lair {

struct shopItemInfo;

/// The shop: a set of entries that the server rolls, each to be had once for diamonds, coins or a video.
class ComponentShop : public SubPanel {
public:
    static constexpr std::string_view kId = "ComponentShop";
    using SubPanel::SubPanel;

    /// Without entries, stays hidden and asks for them.
    void openWnd();
    /// Shows the entries that have just arrived, and never asks for more.
    void restock();
    /// Without a row, draws the entry's own if it is in view.
    void setListItem(Int number, ui::Widget* row = nullptr);

private:
    void showEntries();
    void initWnd();
    void setList();
    void setTouchItem(Int number);
    void showDecPanle();
    void reloadIndexItem();
    void drawEntry(ui::Widget& view, const shopItemInfo& entry, std::string_view name, std::string_view price) const;

    void refresh();
    void buy();
    void buyListItemEff(Int number);

    Int getMaxNum() const;
    Int refreshesUsed() const;
    ui::Widget* rowOf(Int number) const;

    Int touchIndex_ = 1;
};

}  // namespace lair
