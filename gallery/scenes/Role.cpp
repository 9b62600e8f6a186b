/*
 * Reaches the altar, the role sheet and the collection by the texts and buttons that a player
 * would press. atAltar and onRoleSheet each log in first, so a scene calls one of them once and
 * then presses on. They take the whole scene, while a scene that must change the server's records
 * between login and navigation spells out the steps itself.
 */
#include "devserver/core/Call.h"
#include "gallery/Scene.h"
#include "public/define/RoleAttMsg.h"

namespace lair {
namespace {

using test::Account;

/// Logs in, goes to the role sheet and presses these controls.
void onRoleSheet(gallery::Scene& scene, Account account, std::initializer_list<std::string_view> presses = {}) {
    scene.player.logIn(account);
    scene.player.pressText("角色");
    for (const auto control : presses) scene.player.press(control);
}

// The altar is reached through the city, so the two texts must be pressed in this order.
void atAltar(gallery::Scene& scene, Account account) {
    scene.player.logIn(account);
    scene.player.pressText("主城");
    scene.player.pressText("祭坛");
}

SCENE(role, menuLocked) {
    atAltar(*this, Account::NewPlayer);
}

// Takes the same way as menuLocked, but on Android and with the level raised to 12. The change has
// to follow the login, because the account to change is found by player.userId(). The toasts are
// dropped before the last two presses, so that one raised by those presses still shows.
SCENE(role, menuButtonLocked) {
    rig.settings.platform = "android";
    player.logIn(Account::NewPlayer);
    server->act(player.userId(), [](devserver::Call& call) { call.player.roleTbMsg[RoleAttMsg::level] = 12; });
    player.forgetToasts();
    player.pressText("主城");
    player.pressText("祭坛");
}

SCENE(role, recast) {
    atAltar(*this, Account::Veteran);
    player.press("btncz");
}

SCENE(role, sheet) {
    onRoleSheet(*this, Account::Veteran);
}

SCENE(role, sheetOfNewcomer) {
    onRoleSheet(*this, Account::NewPlayer);
}

SCENE(role, statistics) {
    onRoleSheet(*this, Account::Veteran, {"btntongji"});
}

SCENE(role, attributesExplained) {
    onRoleSheet(*this, Account::Veteran, {"btnAtt"});
}

SCENE(role, levelUp) {
    onRoleSheet(*this, Account::Veteran, {"btnsj"});
    player.pressText("升1级");
}

// Stops at the level-up dialog, unlike levelUp, which goes on to press the button for one level.
SCENE(role, levelUpWithoutCoins) {
    onRoleSheet(*this, Account::NewPlayer, {"btnsj"});
}

SCENE(role, evolution) {
    onRoleSheet(*this, Account::Veteran, {"btnjh"});
}

SCENE(role, rebirth) {
    onRoleSheet(*this, Account::NewPlayer, {"btnzs"});
}

SCENE(role, skills) {
    onRoleSheet(*this, Account::Veteran, {"btnjn"});
    player.wait(4);
}

SCENE(role, talents) {
    onRoleSheet(*this, Account::Veteran, {"btntf"});
    player.pressRow("tfList", 2, "item2");
    player.press("btnXl");
}

SCENE(role, talentCatalogue) {
    onRoleSheet(*this, Account::Veteran, {"btntf", "btnTj"});
}

// The collection is opened from the role sheet with btntj, so its scenes share onRoleSheet. This
// one shows the tab that is open at first; the others press tabs.btn2 to tabs.btn6. Where a row is
// pressed too, its list bears the number of the tab, as list3 does under tabs.btn3.
SCENE(collection, roles) {
    onRoleSheet(*this, Account::Veteran, {"btntj"});
}

SCENE(collection, roleSkills) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn2"});
}

SCENE(collection, pets) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn3"});
}

SCENE(collection, pet) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn3"});
    player.pressRowAt("list3", 10);
}

SCENE(collection, petSkills) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn4"});
}

SCENE(collection, equipment) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn5"});
}

SCENE(collection, sets) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn6"});
}

SCENE(collection, set) {
    onRoleSheet(*this, Account::Veteran, {"btntj", "tabs.btn6"});
    player.pressRowAt("list6", 2);
}

}  // namespace
}  // namespace lair
