#include "app/init/ApplicationLayer.h"

namespace lair {

/// The window table.
void ApplicationLayer::registerWindows() {
    // One line a window.
}

}  // namespace lair
