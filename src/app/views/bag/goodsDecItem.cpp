/*
 * Fills the panel through the drawing routine that fits the type of the config id, with goods as
 * the fallback, and moves it only when a position is given.
 */
#include "app/views/bag/goodsDecItem.h"

#include "app/control/gNodeConTrol.h"
#include "public/define/CfgIds.h"

namespace lair {

void goodsDecItem::openWnd(Int cfgId, std::optional<Int> count, bool hideUse, std::optional<Vec2> position) {
    const auto kind = g_getTypeByCfgID(cfgId);
    if (kind == g_cfgType::mingwen) {
        app.g_gNodeConTrol->setRuneDecItem(rootLayout(), cfgId, count);
    } else if (kind == g_cfgType::petSkill) {
        app.g_gNodeConTrol->setPetSkillDecItem(rootLayout(), cfgId, count);
    } else {
        // Only goods take hideUse; it has no effect on runes and pet skill books.
        app.g_gNodeConTrol->setGoodsDecItem(rootLayout(), cfgId, count, hideUse);
    }
    if (position) rootLayout().setPosition(*position);
}

}  // namespace lair
