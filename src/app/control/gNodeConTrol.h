#pragma once

#include <optional>
#include <string>
#include "app/control/Bubbles.h"

namespace lair {

struct equInfo;
namespace ui {
class List;
}

/// What a reward cell shows.
struct Reward {
    Int id = 0;                         ///< a configuration id, for the name and the picture
    std::optional<std::string> name{};  ///< shown in place of the id's own
    std::optional<Int> addNumber{};
    std::optional<Int> quality{};  ///< of the frame; by default the id's own
};

/// The modes of the equipment screen.
namespace EquipmentMode {
inline constexpr Int inlay = 0;
inline constexpr Int enhance = 1;
inline constexpr Int levelUp = 2;
}  // namespace EquipmentMode

/// Fills the cells and detail panels that many screens share (docs/packages.md lists their components), and keeps
/// the bubbles.
class gNodeConTrol : public Bubbles {
public:
    using Bubbles::Bubbles;

    // Cells.

    /// Puts an id's picture into a kit `Cell`, framed by the given quality or else by the id's own. Id 0 empties it.
    void setItemCell(ui::Widget& cell, Int cfgId, std::optional<Int> quality = {}) const;
    /// An unknown pet leaves the cell as it is.
    void setListItemCw(ui::Widget& cell, Int petId, Callback onPress = {}) const;
    /// An unknown piece gives the empty look.
    void setListItemEqu(ui::Widget& cell, Int equipmentId) const;
    void setGoodsListViewItem1(const Reward& reward, ui::Widget& cell, bool greyed = false) const;
    /// One reward cell for each row of a drop.
    void setDropIDList(Int dropId, ui::List& list, bool greyed = false) const;

    // Detail panels, with their buttons. A count is by default what the bag holds.

    /// Gives the count shown.
    Int setGoodsDecItem(ui::Widget& panel, Int goodsId, std::optional<Int> count = {}, bool hideUse = false) const;
    void setRuneDecItem(ui::Widget& panel, Int runeId, std::optional<Int> count = {}) const;
    void setPetSkillDecItem(ui::Widget& panel, Int bookId, std::optional<Int> count = {}) const;
    /// Showing a new piece takes its new mark away.
    void setEquDecItem(ui::Widget& panel, const equInfo& piece) const;

private:
    struct Description;
    void describe(ui::Widget& panel, Int cfgId, const Description& description) const;
    void offer(ui::Widget& panel, std::string_view label, Callback action) const;
};

/// Writes a text in the colour of a quality, or in white without one.
void setQualityText(ui::Widget& label, std::string_view text, std::optional<Int> quality);

}  // namespace lair
