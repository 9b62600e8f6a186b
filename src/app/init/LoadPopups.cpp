#include "app/init/ApplicationLayer.h"

namespace lair {

/// The shared dialogs.
void ApplicationLayer::loadPopups() {
    // Each exists once and makes its view when it opens.
}

}  // namespace lair
