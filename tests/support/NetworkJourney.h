#pragma once

#include "support/Journey.h"

namespace lair::test {

enum class Network { InProcess, RealSockets };

/// A journey that is played twice: with the server called directly, and with it behind real sockets.
class NetworkJourney : public ::testing::WithParamInterface<Network>, public Journey {
protected:
    NetworkJourney() : Journey({.realHttp = onRealSockets(), .realSockets = onRealSockets()}) {}

    static bool onRealSockets() { return GetParam() == Network::RealSockets; }
};

inline void PrintTo(Network network, std::ostream* out) {
    *out << (network == Network::InProcess ? "InProcess" : "RealSockets");
}

inline auto bothNetworks() {
    return ::testing::Values(Network::InProcess, Network::RealSockets);
}

}  // namespace lair::test
