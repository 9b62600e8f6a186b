/*
 * Sets up a connected client for tests of the record stores, with small game tables and windows
 * that do nothing. The constructor loads the tables, registers the battle and duel windows with
 * layout files written on the spot, and then connects. Tests change records or stores directly and
 * read back the stores, the key-value store or the requests sent.
 */
#pragma once

#include "../../player/SmallGame.h"
#include "app/common/cfgMsg.h"
#include "app/views/Screen.h"
#include "platform/storage/Files.h"
#include "public/text/Concat.h"
#include "support/ScriptedServer.h"

namespace lair::test {

/// A window with no code of its own.
template <const std::string_view& id>
struct BareWindow : Screen {
    static constexpr std::string_view kId = id;
    using Screen::Screen;

    void openWnd() {}
};

/// The stores and rules of a connected client that plays the small game, with bare windows in place of the screens.
class RecordsFixture : public ScriptedServerTest {
protected:
    RecordsFixture() {
        small::loadInto(*app().g_cfgMsg);
        // Puts the writable directory in front, so the layouts written below are found before
        // others of the same name.
        rig.files().addSearchPath(rig.files().writableDirectory(), storage::Files::Place::Front);
        addBareWindow<wnd::kBattle>();
        addBareWindow<wnd::kDuel>();
        connect();
    }

    Player& records() { return *app().player; }
    WndMgr& windows() { return *app().g_WndMgr; }

    template <class Request>
    std::vector<Request> sent() {
        // Runs one frame first, so that requests still queued are sent before they are read.
        player.frame();
        return rig.sockets().sent<Request>();
    }

private:
    template <const std::string_view& id>
    void addBareWindow() {
        windows().add<BareWindow<id>>(app());
        // The id needs a row in the window table, because its package and component name the file.
        const wndMsgRow& row = *WndMgr::getTbWndMsg(id);
        rig.files().write(concat("ui/", row.package, "/", row.component, ".xml"), R"(
            <component size="710 1440">
              <box name="safeArea"/> <box name="enemyPanle"/> <box name="skillPanle"/>
              <text name="resTip1"/> <text name="resTip3"/> <text name="extra"/>
              <text name="attribute" text="{number}/{number1}"/>
              <text name="textEquName"/> <text name="textEquKLev"/>
              <image repeat="2" name="euqAtt$i" size="20 20"/> <image repeat="6" name="stItem$i" size="20 20"/>
            </component>)");
    }
};

}  // namespace lair::test
