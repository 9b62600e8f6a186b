/*
 * Logs in, opens the menu and goes on to one page or dialog of offers for each scene. Every scene
 * passes through openMenu, either directly or by way of open, which adds the choice of a menu
 * page. The veteran plays unless a scene names the new player.
 */
#include "gallery/Scene.h"

namespace lair {
namespace {

using test::Account;

void openMenu(test::ScriptedPlayer& player, Account account = Account::Veteran) {
    player.logIn(account);
    player.press("btn1");
    player.wait(5);
}

// The group and the button together name the page. openMenu must come first, since it does the
// login and presses the button that brings up the menu.
void open(test::ScriptedPlayer& player, std::string_view group, std::string_view button,
          Account account = Account::Veteran) {
    openMenu(player, account);
    player.openMenuPage(group, button);
    player.wait(1);
}

SCENE(offers, general) {
    open(player, "商城", "超值礼包");
}

SCENE(offers, petsSoldOut) {
    open(player, "商城", "宠物礼包", Account::NewPlayer);
    player.pressRowAt("list", 1);
    player.wait(18);
}

SCENE(offers, equipment) {
    open(player, "商城", "装备礼包");
}

SCENE(offers, timed) {
    open(player, "商城", "限时免费");
    player.pressRowAt("list", 1);
    player.wait(6);
}

SCENE(offers, newcomerPack) {
    open(player, "福利", "新手礼包");
}

// Same page as newcomerPack, but with the new player's account and a press of the page's button,
// so the two scenes differ in the player's records as well as in the last step.
SCENE(offers, tooFewVouchers) {
    open(player, "福利", "新手礼包", Account::NewPlayer);
    player.press("btnMain3");
    player.wait(1);
}

SCENE(offers, vip) {
    open(player, "福利", "贵宾");
}

SCENE(offers, vouchers) {
    openMenu(player);
    player.press("btnDjj");
    player.wait(1);
}

SCENE(offers, cards) {
    openMenu(player);
    player.press("btnQgg");
    player.wait(1);
}

SCENE(offers, gmGoods) {
    openMenu(player);
    player.press("BtnGG");
    player.type("playerID", "1000");
    player.press("getNameBtn");
    player.press("djz");
    player.press("btnNum3");
    player.wait(5);
}

SCENE(offers, gmPacks) {
    openMenu(player);
    player.press("BtnGG");
    player.press("itemTab7");
    player.wait(1);
}

SCENE(offers, gmMail) {
    openMenu(player);
    player.press("BtnGG");
    player.press("modeTab2");
    player.press("checkBtn1");
    player.wait(1);
}

}  // namespace
}  // namespace lair
