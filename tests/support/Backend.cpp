/*
 * Connects a test's client to the development server within one process. Requests go to the site
 * and sockets to the server's door; on real ports a transport also listens, and the rig polls it
 * before its frames. Client and server thus take turns on one thread.
 */
#include "support/Backend.h"

#include <gtest/gtest.h>

#include "support/FakeHttpClient.h"
#include "support/Loopback.h"
#include "support/Rig.h"

namespace lair::test {

Backend::Backend(Rig& rig, bool onRealPorts)
    : rig_(rig),
      server(rig.clock()),
      site(onRealPorts ? ownLoopbackAddress() : rig.settings.loginHost, folder_.path()) {
    serve(rig);
    if (!onRealPorts) return;
    errors_.setHandler([](const std::string& text) { ADD_FAILURE() << text; });
    transport_.emplace(site, errors_, std::bind_front(&Backend::accept, this));
    rig.settings.loginHost = site.host();
    rig.settings.desktopTestAddress = fmt::format("{}:{}", site.host(), devserver::kDesktopPort);
    // The poll waits a millisecond at most, so that frames go on when nothing arrives. The lambda
    // holds this object, hence the reset in the destructor.
    rig.beforeFrame = [this] { transport_->poll(0.001); };
}

Backend::~Backend() {
    // The client must stop first, while the members that its connection leads to still exist.
    rig_.stop();
    if (transport_) rig_.beforeFrame = nullptr;
}

void Backend::serve(Rig& rig) {
    // The rig keeps a pointer to the site from here on.
    rig.http().server = std::bind_front(&devserver::Site::answer, &site);
    rig.sockets().server = server.door();
}

net::SocketEvents Backend::accept(const std::string& target, std::unique_ptr<net::Socket> socket) {
    net::SocketEvents events = server->accept(target, std::move(socket));
    // Puts the recording in front of the server's own handler, which may be empty.
    events.onMessage = [this, handle = events.onMessage](const std::string& frame) {
        arrived.push_back(frame);
        if (handle) handle(frame);
    };
    return events;
}

}  // namespace lair::test
