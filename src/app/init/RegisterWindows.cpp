#include "app/common/WndMgr.h"
#include "app/init/ApplicationLayer.h"
#include "app/views/a_mainSence.h"

namespace lair {

/// The window table.
void ApplicationLayer::registerWindows() {
    app.g_WndMgr->add<a_mainSence>(app);
}

}  // namespace lair
