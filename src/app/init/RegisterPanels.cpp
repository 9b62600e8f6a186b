#include "app/common/panleMgr.h"
#include "app/init/ApplicationLayer.h"

namespace lair {

/// The sub-panel table.
void ApplicationLayer::registerPanels() {
    // One line a sub-panel: `app.g_panleMgr->add<ComponentTL>(app);`
}

}  // namespace lair
