/*
 * Runs the development server inside the test process and gives a test a player that talks to it
 * in single messages. An observer is added to the features before the server is built, and it
 * skips the guide for accounts other than the first-timer. The player's socket carries nothing
 * until it is polled, so `ask` clears the old frames, sends and polls, and the reading methods
 * then look only at what came since.
 */
#include "support/LocalServer.h"

#include <gtest/gtest.h>

#include "devserver/core/Events.h"
#include "devserver/rules/Guide.h"
#include "proto/req_login.h"
#include "proto/res_login.h"
#include "proto/response_error.h"
#include "public/define/LoginType.h"

namespace lair::test {
namespace {

/// A phone's login adds a mark of its road to the end of the id, so the first-timer may come with one.
void spareTheGuide(devserver::Call& call, const devserver::Seeding&) {
    if (!call.account.openid.starts_with(kFirstTimerOpenid)) devserver::skipGuide(call);
}

devserver::Features sparingTheGuide(devserver::Features features) {
    features.observe(spareTheGuide);
    return features;
}

}  // namespace

// `random` and `unhandled` are declared before `server_`, so they exist before it and outlive it.
LocalServer::LocalServer(const Clock& clock, devserver::Features features)
    : server_(sampleTables(), clock, random, storage::Database::inMemory(), sparingTheGuide(std::move(features))) {
    server_.onUnhandled = [this](std::string_view typeName) { unhandled.emplace_back(typeName); };
}

net::WebServer::OnSocket LocalServer::door() {
    return std::bind_front(&devserver::Server::accept, &server_);
}

BarePlayer::BarePlayer(net::WebServer::OnSocket door, std::string_view query) : sockets_(errors_, std::move(door)) {
    errors_.setHandler([](const std::string& text) { ADD_FAILURE() << text; });
    // Nothing opens here: the first `ask` or `listen` polls, which opens the connection and then
    // delivers the queued request.
    socket_ = sockets_.connect("ws://server/1.0/websocket?" + std::string(query),
                               {.onMessage = [this](const std::string& frame) { frames_.push_back(frame); },
                                .onClose = [this] { connected_ = false; }});
}

Int BarePlayer::logIn(const std::string& openid) {
    ask(proto::req_login{.type = g_LoginType::loginTypeGM, .openid = openid});
    // An answer without a user id gives 0, while no answer at all makes `at(0)` throw.
    return received<proto::res_login>().at(0).userid.value_or(0);
}

std::vector<std::string> BarePlayer::receivedTypes() const {
    return typesOf(frames_);
}

std::string BarePlayer::refusal() const {
    const auto errors = received<proto::response_error>();
    return errors.empty() ? "" : errors.back().szerror.value_or("");
}

}  // namespace lair::test
