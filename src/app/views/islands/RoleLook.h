#pragma once

#include "app/common/Palette.h"
#include "app/control/iconConTrol.h"
#include "platform/ui/Widget.h"
#include "player/formulas/Role.h"

namespace lair {

/// Shows a player's role as others see it: its title in the colour of its quality, and its portrait in "bossIcon".
inline void showRole(ui::Widget& item, std::string_view titleChild, const formulas::RoleTitle& role) {
    item.child(titleChild).setText(role.name);
    g_setTextColor(item.child(titleChild), role.colour);
    item.child("bossIcon").setIcon(iconConTrol::getBossIcon(role.icon));
}

inline void showRole(ui::Widget& item, std::string_view titleChild, const cfg::Tables& tables,
                     const rankUserInfo& user) {
    showRole(item, titleChild, formulas::getBossName(tables, user.bossID, user.jinhuaLev));
}

}  // namespace lair
