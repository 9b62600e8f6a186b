#include "app/common/WndMgr.h"
#include "app/init/ApplicationLayer.h"

namespace lair {

/// The window table.
void ApplicationLayer::registerWindows() {
    // One line a window: `app.g_WndMgr->add<B_Pet>(app);`
}

}  // namespace lair
