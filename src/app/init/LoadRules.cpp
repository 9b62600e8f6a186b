#include "app/init/ApplicationLayer.h"

namespace lair {

/// The game rules.
void ApplicationLayer::loadRules() {
    // They read the stores and the configuration tables.
}

}  // namespace lair
