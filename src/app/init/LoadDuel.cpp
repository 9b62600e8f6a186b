#include "app/init/ApplicationLayer.h"

namespace lair {

/// The island duel.
void ApplicationLayer::loadDuel() {
    // Its rules first, then what draws it.
}

}  // namespace lair
