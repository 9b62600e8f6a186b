#pragma once

#include "app/msg/svSendMsgControl.h"
#include "player/Player.h"
#include "public/define/CfgIds.h"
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

/// A journey through the lobby's menus that lets the client settle after each step.
class SettlingJourney : public Journey {
protected:
    void settle() { player.wait(0.3); }
    void press(std::string_view path) {
        player.press(path);
        settle();
    }
    void pressRow(std::string_view list, Int row, std::string_view control = {}) {
        player.pressRow(list, row, control);
        settle();
    }
    /// Opens a page of the main menu: its group, then its button.
    void open(std::string_view group, std::string_view button) {
        player.openMenuPage(group, button);
        settle();
    }
    bool told(std::string_view text) {
        settle();
        return player.sawToast(text);
    }

    Player& me() { return *app().player; }
    svSendMsgControl& requests() { return *app().g_svSendMsgControl; }
    Int goods(Int id) { return valueIn(me().goodsTbMsg, id); }
    double diamonds() { return me().resource(g_resCfgId::diamond).toDouble(); }
};

}  // namespace lair::test
