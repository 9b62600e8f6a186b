/*
 * Lists the dungeons that the configuration does not mark as unlisted, and requests entry to the
 * one pressed. The rows and their handlers refer to the entries of the configuration table and not
 * to copies, so that table must stay in place while they are in use.
 */
#include "app/views/dungeon/ComponentFb.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/map_D.h"
#include "platform/ui/List.h"
#include "player/Player.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr Int kUnlisted = -1;
enum RowPage : Int { kOpen, kLocked, kCurrent };

}  // namespace

void ComponentFb::openWnd() {
    std::vector<const cfg::map_D*> listed;
    for (const cfg::map_D& dungeon : app.g_cfgMsg->getCfgMsg<cfg::map_D>()) {
        if (dungeon.openD != kUnlisted) listed.push_back(&dungeon);
    }
    // The filtered list is captured by value, as rows may be drawn after openWnd has returned; an
    // index counts in it, not in the table.
    child<ui::List>("fbList").show(listed.size(),
                                   guard([this, listed](Int index, ui::Widget& row) { drawRow(*listed[index], row); }));
    dimField(true);
}

void ComponentFb::drawRow(const cfg::map_D& dungeon, ui::Widget& row) {
    const bool locked = app.player->level() < dungeon.openLev;
    row.setData(dungeon.key);
    row.child("title").setText(concat(dungeon.name, "(", app.player->floor(dungeon.key), "层)"));
    g_setTextColor(row.child("title"), G_tb_TextColor[dungeon.yanse]);
    row.child("textReWard").setText(locked ? concat("角色等级：", dungeon.openLev, "级后开启") : "");
    row.child("view").setPage("dungeon", B_FbBat::backdropOf(dungeon.key));
    // Being the current dungeon outranks being locked.
    row.setPage("c1", dungeon.key == app.player->dungeon() ? kCurrent : locked ? kLocked : kOpen);
    onPress(row.child("btnMain3"), [this, &dungeon] { enter(dungeon); });
}

void ComponentFb::enter(const cfg::map_D& dungeon) {
    // Locked rows have a working button too, so the level is tested at the press.
    if (app.player->level() < dungeon.openLev) return toast("副本未开启");
    app.g_svSendMsgControl->request_geBatMsg(BattleRequest::enterDungeon, dungeon.key);
    close();
}

}  // namespace lair
