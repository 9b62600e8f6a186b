#pragma once

#include <map>
#include "player/Keyed.h"

namespace lair {

/// What the item picker picks: equipment or pets.
enum class GSelectTag { equ = 1, cw };

/// What the player has picked: the last pick, and the picks that fill the slots of the inheritance panel.
class selectMsg {
public:
    std::optional<Int> getSelectID() const { return selectID_; }
    void setSelectID(Int id) { selectID_ = id; }

    std::optional<Int> getTbSelecMsg2(GSelectTag kind, Int slot) const {
        const auto picks = slots_.find(kind);
        return picks == slots_.end() ? std::nullopt : copyIn(picks->second, slot);
    }
    void setTbSelecMsg2(GSelectTag kind, Int slot, Int id) { slots_[kind][slot] = id; }
    /// Empties the slots; the last pick stays.
    void cleanTbMsg() { slots_.clear(); }

private:
    std::optional<Int> selectID_;
    std::map<GSelectTag, Keyed<Int>> slots_;
};

}  // namespace lair
