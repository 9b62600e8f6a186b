/*
 * Pictures the islands: their seas, a grab and its duel, an island lost to a rival, and the ranks.
 * Most scenes enter through openIslands, pick a tab and then grab an island, with waits that let
 * the server's answers and the animations arrive.
 */
#include "gallery/Scene.h"
#include "platform/core/Clock.h"
#include "platform/storage/KeyValueStore.h"
#include "proto/request_daoyuInfo.h"
#include "public/define/RequestCodes.h"

namespace lair::gallery {
namespace {

void openIslands(Scene& scene) {
    // Stored before the login, so the flag is already set when the islands open.
    scene.rig.store().setInteger("daoyuHelp", 1);
    scene.player.logIn(test::Account::Veteran);
    scene.player.press("btn4");
}

void grab(Scene& scene, std::string_view slot) {
    scene.player.press(slot);
    scene.player.press("btnQD");
    scene.player.wait(0.5);
}

SCENE(islands, sea) {
    openIslands(*this);
    player.press("dyItem8");
}

SCENE(islands, own) {
    openIslands(*this);
    player.press("topbtnList2.item2");
    grab(*this, "dyItem2");
    player.wait(3);
    // The clock jumps only after the grab has gone through, and the wait after it lets the client
    // show the new time.
    rig.clock().advance(4000);
    player.wait(1.1);
}

SCENE(islands, lost) {
    openIslands(*this);
    player.press("topbtnList2.item4");
    grab(*this, "dyItem2");
    rig.clock().advance(4000);
    // The rival plays against the same server without a screen. It asks for the grab first and
    // then reports the duel's result, both with the same 400002.
    test::BarePlayer rival(server.door());
    rival.logIn("rival");
    rival.ask(proto::request_daoyuInfo{IslandRequest::grab, 400002});
    rival.ask(proto::request_daoyuInfo{IslandRequest::duelResult, 400002, 1});
    player.wait(0.5);
    // The tab is pressed again after the rival's requests, so that the picture shows the islands
    // as they are now.
    player.press("topbtnList2.item4");
    player.forgetToasts();
}

SCENE(islands, records) {
    openIslands(*this);
    player.press("topbtnList2.item5");
    player.wait(0.5);
}

SCENE(islands, farSea) {
    openIslands(*this);
    player.press("topbtnList2.item6");
    player.wait(3);
}

SCENE(islands, duel) {
    openIslands(*this);
    grab(*this, "dyItem6");
    // Grabbing waits 0.5 and the gallery another 0.5, so the picture comes about 4.2 seconds after
    // the button.
    player.wait(3.2);
}

SCENE(islands, duelWon) {
    openIslands(*this);
    player.press("topbtnList2.item3");
    grab(*this, "dyItem5");
    // The duel's length varies, so the toast marks its end. The short wait after it keeps the
    // toast in the picture.
    player.waitUntil([&] { return player.sawToast("你获得了胜利"); }, 120);
    player.wait(0.2);
}

SCENE(islands, ranks) {
    player.logIn(test::Account::Veteran);
    player.press("btnRank");
}

}  // namespace
}  // namespace lair::gallery
