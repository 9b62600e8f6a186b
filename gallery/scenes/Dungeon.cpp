#include "gallery/Scene.h"

namespace lair {
namespace {

using test::Account;

SCENE(dungeon, firstFloor) {
    player.logIn(Account::NewPlayer);
    player.wait(4);
}

SCENE(dungeon, choice) {
    player.logIn(Account::NewPlayer);
    player.press("closeBtnD");
}

SCENE(dungeon, treasury) {
    player.logIn(Account::NewPlayer);
    player.press("btnLevUp");
}

SCENE(dungeon, list) {
    player.logIn(Account::NewPlayer);
    player.press("btnFuben");
}

}  // namespace
}  // namespace lair
