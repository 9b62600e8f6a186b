/*
 * Brings a logged-in player to the bag, to the work on a piece of equipment and to inheritance,
 * for one picture each. The scenes press widgets by name, as a player would, and stop at the state
 * to be shown. Three helpers cover the shared way in, and a scene adds its own presses after them.
 * The names and row numbers must fit the interface's files and the accounts' goods.
 */
#include "app/views/bag/B_Bag.h"
#include "gallery/Scene.h"
#include "platform/ui/List.h"

namespace lair::gallery {
namespace {

using test::Account;
using test::ScriptedPlayer;

// Toasts are dropped last, so those of the login don't lie over the picture. A scene's later
// presses can still raise new ones.
void openBag(ScriptedPlayer& player, Account account = Account::Veteran) {
    player.logIn(account);
    player.press("btn6");
    player.forgetToasts();
}

// The weapon's own window has to be open before the mode button can be pressed.
void workOnWeapon(ScriptedPlayer& player, std::string_view modeButton) {
    openBag(player);
    player.press("btnEuq1");
    player.press(modeButton);
}

// The tab is found by its text within the list, not by its row, so a change in the tabs' order
// does no harm.
void openInheritance(ScriptedPlayer& player) {
    player.logIn(Account::Veteran);
    player.press("btn1");
    player.pressText("祭坛");
    player.pressRowWithText("topbtnList2", "传承");
    player.forgetToasts();
}

}  // namespace

SCENE(bag, equipment) {
    openBag(player);
}

// This one needs the new player, since openBag otherwise logs in the veteran.
SCENE(bag, empty) {
    openBag(player, Account::NewPlayer);
}

SCENE(bag, detail) {
    openBag(player);
    player.pressRowAt("bagListEuq", 10);
}

SCENE(bag, slot) {
    player.logIn(Account::Veteran);
    // The window is opened directly with its arguments, so no button press leads here.
    app().g_WndMgr->showWnd<B_Bag>(BagTab::equipment, 3, B_Bag::kOverRoleSheet);
    player.press("myEquItem");
    player.forgetToasts();
}

SCENE(bag, decomposing) {
    openBag(player);
    player.press("btnFjie");
    player.press("touchSelect");
    player.get("bagListEuq").as<ui::List>().scrollTo(10);
}

SCENE(bag, goods) {
    openBag(player);
    player.press("btn100");
    player.pressRowAt("bagList", 1);
}

SCENE(bag, runes) {
    openBag(player);
    player.press("btn101");
    player.pressRowAt("bagList", 12);
}

SCENE(bag, books) {
    openBag(player);
    player.press("btn102");
    player.pressRowAt("bagList", 2);
}

SCENE(equipment, inlay) {
    workOnWeapon(player, "btnXQ");
    player.pressRowAt("bagList", 1);
}

SCENE(equipment, enhance) {
    workOnWeapon(player, "btnQH");
    // The mode button pressed just before has the same name, so this button is looked up within
    // the current window.
    player.press(app().g_WndMgr->getCurWnd()->child("btnQH"));
    player.wait(3);
}

SCENE(equipment, levelUp) {
    workOnWeapon(player, "btnLevUp");
}

SCENE(inheritance, empty) {
    openInheritance(player);
}

SCENE(inheritance, pickEquipment) {
    openInheritance(player);
    player.press("touch1");
    player.pressRowAt("bagListEuq", 2);
}

SCENE(inheritance, pickPet) {
    openInheritance(player);
    player.press("btnCw");
    player.press("touch1");
    player.pressRowAt("petList", 1);
}

// The first piece is picked and confirmed before the second slot is touched, and the second comes
// from myEquItem instead of a list row.
SCENE(inheritance, equipment) {
    openInheritance(player);
    player.press("touch1");
    player.pressRowAt("bagListEuq", 0);
    player.press("btnSele");
    player.press("touch2");
    player.press("myEquItem");
    player.press("btnSele");
}

SCENE(inheritance, pets) {
    openInheritance(player);
    player.press("btnCw");
    // Each slot is confirmed before the next is pressed, and both take row 0 of the list as it
    // stands at that moment.
    for (const auto* slot : {"touch1", "touch2"}) {
        player.press(slot);
        player.pressRowAt("petList", 0);
        player.press("btncwSeleD");
    }
}

}  // namespace lair::gallery
