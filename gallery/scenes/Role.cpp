#include "devserver/core/Call.h"
#include "gallery/Scene.h"
#include "public/define/RoleAttMsg.h"

namespace lair {
namespace {

using test::Account;

/// Logs in, goes to the role sheet and presses these controls.
void onRoleSheet(test::ScriptedPlayer& player, Account account, std::initializer_list<std::string_view> presses = {}) {
    player.logIn(account);
    player.pressText("角色");
    for (const auto control : presses) player.press(control);
    player.forgetToasts();
}

void atAltar(test::ScriptedPlayer& player, Account account) {
    player.logIn(account);
    player.pressText("主城");
    player.pressText("祭坛");
    player.forgetToasts();
}

SCENE(role, menuLocked) {
    atAltar(player, Account::NewPlayer);
}

SCENE(role, menuButtonLocked) {
    rig.settings.platform = "android";
    player.logIn(Account::NewPlayer);
    server->act(player.userId(), [](devserver::Call& call) { call.player.roleTbMsg[RoleAttMsg::level] = 12; });
    player.forgetToasts();
    player.pressText("主城");
    player.pressText("祭坛");
}

SCENE(role, recast) {
    atAltar(player, Account::Veteran);
    player.press("btncz");
}

SCENE(role, sheet) {
    onRoleSheet(player, Account::Veteran);
}

SCENE(role, sheetOfNewcomer) {
    onRoleSheet(player, Account::NewPlayer);
}

SCENE(role, statistics) {
    onRoleSheet(player, Account::Veteran, {"btntongji"});
}

SCENE(role, attributesExplained) {
    onRoleSheet(player, Account::Veteran, {"btnAtt"});
}

SCENE(role, levelUp) {
    onRoleSheet(player, Account::Veteran, {"btnsj"});
    player.pressText("升1级");
}

SCENE(role, levelUpWithoutCoins) {
    onRoleSheet(player, Account::NewPlayer, {"btnsj"});
}

SCENE(role, evolution) {
    onRoleSheet(player, Account::Veteran, {"btnjh"});
}

SCENE(role, rebirth) {
    onRoleSheet(player, Account::NewPlayer, {"btnzs"});
}

SCENE(role, skills) {
    onRoleSheet(player, Account::Veteran, {"btnjn"});
    player.wait(4);
}

SCENE(role, talents) {
    onRoleSheet(player, Account::Veteran, {"btntf"});
    player.pressRow("tfList", 2, "item2");
    player.press("btnXl");
}

SCENE(role, talentCatalogue) {
    onRoleSheet(player, Account::Veteran, {"btntf", "btnTj"});
}

SCENE(collection, roles) {
    onRoleSheet(player, Account::Veteran, {"btntj"});
}

SCENE(collection, roleSkills) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn2"});
}

SCENE(collection, pets) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn3"});
}

SCENE(collection, pet) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn3"});
    player.pressRowAt("list3", 10);
}

SCENE(collection, petSkills) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn4"});
}

SCENE(collection, equipment) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn5"});
}

SCENE(collection, sets) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn6"});
}

SCENE(collection, set) {
    onRoleSheet(player, Account::Veteran, {"btntj", "tabs.btn6"});
    player.pressRowAt("list6", 2);
}

}  // namespace
}  // namespace lair
