#pragma once

#include <functional>
#include <string>
#include "platform/core/Int.h"
#include "platform/core/Lifetime.h"

namespace lair {

/// The calls that the records and rules make to the floors above them. `init` connects them; until then each does
/// nothing. A call to a window or a sub-panel is meant only for one that exists.
struct RecordHooks {
    // The dungeon battle. Each rebuilds its units in full, from the current attributes.

    Callback reloadMyRoleMsg = [] {};
    std::function<void(Int slot, bool noRedraw)> reloadPetMsg = [](Int, bool) {};
    /// Every deployed pet.
    Callback reloadPet = [] {};

    // The screens.

    /// `B_Role::reloadWnd`
    Callback redrawRoleSheet = [] {};
    /// `B_Pet::setPetDecPanl`
    Callback redrawPetDetail = [] {};
    /// `B_FbBat::initWndMsg`
    Callback reloadTreasury = [] {};
    /// `ComponentCzhixinshou::setBtn`
    Callback redrawNewcomerPack = [] {};
    /// Shows `C_EquContorl` in an `EquipmentMode`, over the current window.
    std::function<void(Int mode, Int equipmentId)> showEquipment = [](Int, Int) {};
    /// Asks through the confirm dialog.
    std::function<void(std::string question, Callback confirmed)> confirm = [](const std::string&, const Callback&) {};

    // The rules.

    /// Sets the bubble `loginReward` to 1.
    Callback raiseSignInBubble = [] {};
    std::function<void(Int attribute)> attItemByChangeNumber = [](Int) {};
};

}  // namespace lair
