#include "app/common/WndMgr.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/a_mainSence.h"
#include "app/views/dungeon/B_FbBat.h"
#include "app/views/dungeon/ComponentFubenPanle.h"
#include "app/views/bag/B_Bag.h"
#include "app/views/bag/C_EquContorl.h"

namespace lair {

/// The window table.
void ApplicationLayer::registerWindows() {
    app.g_WndMgr->add<a_mainSence>(app);
    // One line a window: `app.g_WndMgr->add<B_Pet>(app);`
    app.g_WndMgr->add<B_FbBat>(app);
    app.g_WndMgr->add<ComponentFubenPanle>(app);
    app.g_WndMgr->add<B_Bag>(app);
    app.g_WndMgr->add<C_EquContorl>(app);
}

}  // namespace lair
