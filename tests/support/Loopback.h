#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <string>

namespace lair::test {

/// A loopback address of this process alone, so that tests on real sockets can run side by side.
inline std::string ownLoopbackAddress() {
    const int id = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 15), (id >> 7) & 255, 1 + (id & 127));
}

}  // namespace lair::test
