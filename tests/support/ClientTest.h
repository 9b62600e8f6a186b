#pragma once

#include <gmock/gmock.h>

#include "support/Rig.h"

namespace lair::test {

/// A test of the real client with no server. It fails on every trapped error that it has not taken with
/// `rig.takeErrors()`.
class ClientTest : public ::testing::Test {
protected:
    explicit ClientTest(RigOptions options = {}) : rig(options) {}
    ~ClientTest() override {
        for (const std::string& error : rig.takeErrors()) ADD_FAILURE() << "Trapped: " << error;
    }

    Rig rig;
    ScriptedPlayer& player = rig.player();
};

}  // namespace lair::test
