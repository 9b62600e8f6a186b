#pragma once

#include "support/Backend.h"
#include "support/ClientTest.h"

namespace lair::test {

/// A test that plays the real client against the development server. It also fails when the client sends a request
/// that the server does not handle.
class Journey : public ClientTest {
protected:
    explicit Journey(RigOptions options = {}) : ClientTest(options), backend(rig, options.realSockets) {}
    ~Journey() override { EXPECT_THAT(server.unhandled, ::testing::IsEmpty()) << "Requests without a handler"; }

    App& app() { return rig.app(); }

    Backend backend;
    LocalServer& server = backend.server;
    devserver::Site& site = backend.site;
};

}  // namespace lair::test
