#pragma once

#include "app/control/batPk/DuelSides.h"
#include "app/views/Screen.h"

namespace lair {

/// The window of the island duel. Opening it starts the duel, and the dungeon battle waits for as long as it exists.
class B_FbBatPk : public Screen {
public:
    static constexpr std::string_view kId = wnd::kDuel;
    using Screen::Screen;

    void openWnd();

    /// The widget of a role or of a pet's slot.
    ui::Widget& getItem(Int unit) const;

    void setFbMsgPanleMyRole(duel::Side side) const;
    void setFbMsgPanleRoleMp(duel::Side side) const;
    void setFbMsgPanleRoleHp(duel::Side side) const;
    /// Hides a slot without a pet.
    void setFbMsgPanleCW(Int pet) const;
    void setFbMsgPanlePetHp(Int pet) const;

    enum class RoleStatus { none, manaShort, dead };
    void showMpStatusText(Int role, RoleStatus status) const;

    /// Announces the result, and closes when that has faded.
    void showResult(bool won);

private:
    void initWnd() override;
    void onDiscarded() override;
};

}  // namespace lair
