/*
 * Fills the widgets of one equipment slot from the player's record of the piece: name and level
 * first, then a grade mark for each main attribute line, then the rune sockets. It reads the
 * record and writes to widgets alone, so it can be called again whenever the piece changes.
 */
#include "app/control/zbContorl.h"

#include "app/common/Palette.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

/// A slot may be drawn with fewer.
constexpr Int kSocketPictures = 7;

}  // namespace

void zbContorl::setZbItem1(Int equipmentId, const ui::Widget& slot) const {
    const equInfo* piece = findIn(app.player->equipment, equipmentId);
    if (!piece) return;

    ui::Widget& name = slot.child("textEquName");
    name.setText(app.g_getNameConTrol->getAllMsg(piece->cfgID).name);
    g_setTextColor(name, G_tb_TextColor[piece->yanse]);
    slot.child("textEquKLev").setText(concat("Lv.", piece->zbLev));

    for (Int line = 1; line <= kEquipmentMainLines; ++line) {
        ui::Widget& mark = slot.child("euqAtt", line);
        const Int grade = piece->mainAttLev[line];
        // Slots are redrawn for different pieces, so a mark must be hidden as well as shown. The
        // icon is looked up for grades above 0 only.
        mark.setVisible(grade > 0);
        if (grade > 0) mark.setIcon(iconConTrol::getABCDIcon(grade));
    }
    for (Int number = 1; number <= kSocketPictures; ++number) {
        ui::Widget* socket = slot.find("stItem", number);
        if (!socket) continue;
        // With a `runeNum` of 3, sockets 1 to 3 show and 4 to 7 are hidden. Hidden sockets still
        // get an icon, and a rune without a quality takes the icon for 0.
        socket->setVisible(number <= piece->runeNum);
        const auto quality = app.g_getNameConTrol->getAllMsg(piece->runeMsg[number]).quality;
        socket->setIcon(iconConTrol::getFWYanseIcon(quality.value_or(0)));
    }
}

}  // namespace lair
