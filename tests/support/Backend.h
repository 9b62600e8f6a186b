#pragma once

#include "devserver/http/Site.h"
#include "platform/storage/TemporaryDirectory.h"
#include "support/LocalServer.h"

namespace lair::test {

class Rig;

/// The whole development server, game side and HTTP side, in this process and on a rig's clock.
class Backend {
public:
    /// Serves that rig, which must outlive it.
    explicit Backend(Rig& rig);
    /// Stops the rig's client, whose connection leads here.
    ~Backend();

    /// Serves a further rig, which must go first.
    void serve(Rig& rig);

private:
    Rig& rig_;
    storage::TemporaryDirectory folder_;

public:
    LocalServer server;
    devserver::Site site;
};

}  // namespace lair::test
