#include "support/Backend.h"

#include "support/FakeHttpClient.h"
#include "support/Rig.h"

namespace lair::test {

Backend::Backend(Rig& rig) : rig_(rig), server(rig.clock()), site(rig.settings.loginHost, folder_.path()) {
    serve(rig);
}

Backend::~Backend() {
    rig_.stop();
}

void Backend::serve(Rig& rig) {
    rig.http().server = std::bind_front(&devserver::Site::answer, &site);
    rig.sockets().server = server.door();
}

}  // namespace lair::test
