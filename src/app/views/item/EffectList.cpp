/*
 * Turns a fighter's running effects into rows of its "bufList", each with the effect's text and
 * colour.
 */
#include "app/views/item/EffectList.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/control/combat/EffectStore.h"
#include "cfg/att_D.h"
#include "platform/ui/List.h"

namespace lair {

void showEffectList(const Frame& app, const ui::Widget& fighter, const EffectStore& effects) {
    std::vector<Int> ids;
    for (const EffectStore::Entry& entry : effects) {
        if (entry.active()) ids.push_back(entry.effect);
    }
    // The ids are copied into the callback, which may outlive this call. `app` is held by
    // reference and must outlive the list's use of it.
    fighter.child<ui::List>("bufList").show(ids.size(), [&app, ids](Int index, ui::Widget& row) {
        const auto& effect = app.g_cfgMsg->rowOrBlank<cfg::att_D>(ids[index]);
        row.setText(effect.dec);
        // An effect without a type is shown in gray.
        g_setTextColor(row.child("title"), effect.nType.value_or(COLOR::GRAY));
    });
}

void clearEffectList(const ui::Widget& fighter) {
    fighter.child<ui::List>("bufList").clear();
}

}  // namespace lair
