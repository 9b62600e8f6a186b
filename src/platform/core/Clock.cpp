/*
 * Reads the system's wall clock, which can jump when adjusted.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace lair {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace lair
