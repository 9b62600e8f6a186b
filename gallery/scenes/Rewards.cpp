/*
 * Shows the pages reached from the menu for settings, welfare, daily tasks and the shop, all with
 * the veteran's account. Most scenes hand a group and a button to openAsVeteran, which logs in and
 * waits for the page, and then press on from there. One scene changes the server's records before
 * that login, so that the client starts out from them.
 */
#include "devserver/core/Call.h"
#include "gallery/Scene.h"

namespace lair {
namespace {

void openAsVeteran(test::ScriptedPlayer& player, std::string_view group, std::string_view button) {
    player.logIn(test::Account::Veteran);
    player.press("btn1");
    player.openMenuPage(group, button);
    player.wait(3);
}

SCENE(rewards, accountProfile) {
    openAsVeteran(player, "设置", "个人信息");
}

SCENE(rewards, accountFeedback) {
    openAsVeteran(player, "设置", "意见反馈");
}

SCENE(rewards, accountGroups) {
    openAsVeteran(player, "设置", "玩家群");
}

SCENE(rewards, accountSettings) {
    openAsVeteran(player, "设置", "设置");
    for (const auto* button : {"checkBtnMusicOpen", "checkBtn1", "checkBtn2", "checkPetBtn1"}) player.press(button);
}

// Does its own login, since the mail opens from a button next to the menu's pages and not from a
// page that openMenuPage could name.
SCENE(rewards, accountMail) {
    player.logIn(test::Account::Veteran);
    player.press("btn1");
    player.press("btnMain");
    player.wait(5);
}

SCENE(rewards, notOpen) {
    openAsVeteran(player, "商城", "黑市");
}

SCENE(rewards, signIn) {
    openAsVeteran(player, "福利", "签到");
}

SCENE(rewards, treasures) {
    openAsVeteran(player, "福利", "宝藏");
    player.wait(70, 1);
}

SCENE(rewards, treasureFound) {
    openAsVeteran(player, "福利", "宝藏");
    player.press("btnShuang");
    player.wait(180, 1);
    // Drops the toasts that have gathered during the long wait, so that they are not in the final
    // screen.
    player.forgetToasts();
}

SCENE(rewards, treasuresCollected) {
    // Runs before the login, so the client receives the treasures as collected and needs no update
    // while it plays. The loop takes the entries by reference; a copy would leave the stored
    // statuses unchanged.
    server->act(devserver::kVeteranId, [](devserver::Call& call) {
        for (auto& [id, treasure] : call.player.treasures) treasure.status = treasureInfo::kCollected;
        call.account.day = call.today();
    });
    openAsVeteran(player, "福利", "宝藏");
}

SCENE(rewards, achievements) {
    openAsVeteran(player, "日常", "成就");
}

SCENE(rewards, nextChapter) {
    openAsVeteran(player, "日常", "成就");
    player.press("ComponentCJpanle.btnMain3");
    player.wait(5);
}

SCENE(rewards, dailyTasks) {
    openAsVeteran(player, "日常", "每日任务");
    player.pressRow("lilianList", Int{1}, "btnMain3");
    player.wait(5);
}

SCENE(rewards, shop) {
    openAsVeteran(player, "商城", "商店");
    player.press("btnBuy");
    player.pressRow("shopList", Int{2});
    player.wait(5);
}

}  // namespace
}  // namespace lair
