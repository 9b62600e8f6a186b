#include "app/init/ApplicationLayer.h"

namespace lair {

/// The sub-panel table.
void ApplicationLayer::registerPanels() {
    // One line a sub-panel.
}

}  // namespace lair
