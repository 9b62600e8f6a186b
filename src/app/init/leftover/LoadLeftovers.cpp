/*
 * Loads a second set of singletons, whose slots lie in a context of their own instead of in `app`.
 * That context is made first and so goes last, which matters because the step that sets a slot
 * back to null writes into it.
 */
#include "app/init/ApplicationLayer.h"
#include "app/views/leftover/SubPanels.h"
#include "app/views/leftover/adsMsg.h"
#include "app/views/leftover/battle/b_SetPanle.h"
#include "app/views/leftover/dialogs/Dialogs.h"
#include "app/views/leftover/dialogs/GMcPanle2.h"
#include "app/views/leftover/dialogs/verifyIDCard.h"
#include "app/views/leftover/dispatch/ComponentShaoDang.h"
#include "app/views/leftover/elves/ElfPanels.h"
#include "app/views/leftover/hero/equQHItem.h"
#include "app/views/leftover/hero/heroDecPanle.h"
#include "app/views/leftover/hero/skillLevUpPanle.h"
#include "app/views/leftover/quest/b_mainRW.h"
#include "app/views/leftover/quest/b_talk.h"
#include "app/views/leftover/requisition/b_selectbag.h"

namespace lair {

/// The panels that no screen opens (docs/leftovers.md).
void ApplicationLayer::loadLeftovers() {
    leftover::Context& env = g_LoadFile(app.leftovers);
    // The comma fold makes the slots from left to right, so `g_verifyIDCard` comes before
    // `g_adsMsg`. Passing `env` keeps g_LoadFile from offering `app`.
    const auto load = [&](auto*&... slots) { (g_LoadFile(slots, env), ...); };
    load(env.g_verifyIDCard, env.g_adsMsg, env.g_equConTrol);
    load(env.g_heroDecPanle, env.g_ComponentAttHurt, env.g_skillLevUpPanle, env.g_equQHItem);
    load(env.g_b_selectbag, env.g_ComponentShaoDang, env.g_b_talk, env.g_b_story, env.g_b_mainRW);
    load(env.g_b_expAnima, env.g_b_JLDrop, env.g_tujianHCAnima, env.g_b_SetPanle, env.g_GMcPanle2);
    load(env.g_quedingItem3, env.g_erro_panle, env.g_setHelptem, env.g_setNameItem, env.g_zhifuItem);

    app.g_WndMgr->add<leftover::connectItem>(app);
    app.g_panleMgr->add<leftover::ComponentQB>(app);
    app.g_panleMgr->add<leftover::equDecItem>(app);
    // This is a different class from the tuanfuPanle in the window table.
    app.g_panleMgr->add<leftover::tuanfuPanle>(app);
}

}  // namespace lair
