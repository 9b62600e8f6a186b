#include "app/init/ApplicationLayer.h"

namespace lair {

/// The few calls that go from a lower floor to a higher one.
void ApplicationLayer::connectHooks() {
    // Every singleton exists by now.
}

}  // namespace lair
