#include "app/init/ApplicationLayer.h"

namespace lair {

/// The dungeon battle.
void ApplicationLayer::loadDungeon() {
    // Its rules first, then what draws it.
}

}  // namespace lair
