#pragma once

#include <optional>

#include "app/views/SubPanel.h"

namespace lair {

/// The description of one kind of goods, rune or pet skill book, with the button that uses it.
class goodsDecItem : public SubPanel {
public:
    static constexpr std::string_view kId = "goodsDecItem";
    using SubPanel::SubPanel;

    /// The count is by default what the bag holds.
    void openWnd(Int cfgId, std::optional<Int> count = {}, bool hideUse = false, std::optional<Vec2> position = {});
};

}  // namespace lair
