#include "app/init/ApplicationLayer.h"

namespace lair {

/// The player's records.
void ApplicationLayer::loadStores() {
    // They start empty; the answers to the start-up requests fill them.
}

}  // namespace lair
