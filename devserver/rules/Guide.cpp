/*
 * Marks a guide group finished in the account when one of its steps names a window to open.
 */
#include "devserver/rules/Guide.h"

#include "cfg/new_tip_D.h"
#include "devserver/Feature.h"

namespace lair::devserver {

void skipGuide(Call& call) {
    for (const auto& step : call.tables.getCfgMsg<cfg::new_tip_D>()) {
        if (!step.openWnd.empty()) call.account.guide[step.nType] = kGuideGroupFinished;
    }
}

}  // namespace lair::devserver
