#include "app/init/ApplicationLayer.h"

namespace lair {

/// The answer handlers.
void ApplicationLayer::loadAnswers() {
    // Each group registers itself with the connection.
}

}  // namespace lair
