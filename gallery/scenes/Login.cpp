/*
 * Waits for the login screen to settle, then leaves it as it is or presses one control on it,
 * without ever logging in.
 */
#include "gallery/Scene.h"

namespace lair {
namespace {

void openLoginScreen(test::Rig& rig) {
    rig.start();
    rig.player().waitForLoginScreen();
    rig.player().wait(1.1);
}

SCENE(login, ready) {
    openLoginScreen(rig);
}

SCENE(login, servers) {
    openLoginScreen(rig);
    player.press("SVMySmallTouch");
}

SCENE(login, agreement) {
    openLoginScreen(rig);
    player.press("n104");
}

}  // namespace
}  // namespace lair
