/*
 * Logs in, opens the pet screen and presses a list of controls in order to reach one of its views.
 * The scenes differ in that list, in the account and in what they do to a row afterwards.
 */
#include "gallery/Scene.h"

namespace lair::gallery {
namespace {

using test::Account;

void openPets(test::ScriptedPlayer& player, std::initializer_list<std::string_view> presses = {},
              Account account = Account::Veteran) {
    player.logIn(account);
    player.press("mainBtn(1).btn5");
    // The order matters: a later control, such as checkBtnAll after btnFS, may exist only once the
    // earlier one has been pressed.
    for (const std::string_view control : presses) player.press(control);
    // Comes last, so that toasts raised by the login or by the presses do not cover the screen.
    player.forgetToasts();
}

}  // namespace

SCENE(pets, screen) {
    openPets(player);
}

SCENE(pets, none) {
    openPets(player, {}, Account::NewPlayer);
}

SCENE(pets, releasing) {
    openPets(player, {"btnFS", "checkBtnAll"});
    player.rowAt("petList", 9);
}

SCENE(pets, level) {
    openPets(player, {"btnLeUp"});
}

SCENE(pets, stars) {
    openPets(player, {"btnStarUp", "item3"});
}

SCENE(pets, refining) {
    openPets(player, {"btnTL"});
}

SCENE(pets, skills) {
    openPets(player, {"btnSkill"});
    player.pressRowAt("bagList", 1);
}

SCENE(pets, spiritDomain) {
    openPets(player, {"btnLy"});
}

SCENE(pets, raceSpirit) {
    openPets(player, {"btnLy", "btnType4", "item0"});
}

}  // namespace lair::gallery
