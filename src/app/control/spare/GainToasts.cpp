/*
 * Looks up a configured item's name and quality and shows them as a toast; without a quality, the
 * colour of quality 1 is used.
 */
#include "app/control/spare/GainToasts.h"

#include "app/common/_action.h"
#include "app/control/getNameConTrol.h"
#include "public/define/Palette.h"

namespace lair {

void getTishiActionBycfgID(const Rules& app, Int cfgId) {
    const auto naming = app.g_getNameConTrol->getAllMsg(cfgId);
    app.g_action->ts_vorn_antion("获得: " + naming.name, {.colorID = G_tb_TextColor[naming.quality.value_or(1)]});
}

}  // namespace lair
