/*
 * Shows a duel: the hit points and mana of both roles, their pets, and the result. Units are
 * addressed by index, and getItem leads from an index to its widget. The figures are read from
 * g_batTbMsgPK at each call and not kept here, so a change shows only once the matching method is
 * called. The other battle is paused when the duel opens and resumed when the screen is discarded.
 */
#include "app/views/duel/B_FbBatPk.h"

#include "app/common/cfgMsg.h"
#include "app/control/bat/batContorl.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "app/views/duel/batWndContorlPK.h"
#include "app/views/islands/RoleLook.h"
#include "cfg/pet_D.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/Pictures.h"
#include "public/define/Vocabulary.h"

namespace lair {

namespace {

/// Clear of the toasts that the server's answer brings a moment later.
constexpr Int kResultRow = 4;

void showHitPoints(const ui::Widget& item, const batUnitInfo& unit) {
    // The bar runs to 100, so the big numbers are first brought down to a share of the maximum.
    item.child<ui::ProgressBar>("hpBar").set(porBigInt(unit.hp, unit.maxHp), 100);
}

}  // namespace

void B_FbBatPk::initWnd() {
    onPress("closeBtnD", [this] { confirm("是否退出战斗", [this] { close(); }); });
}

void B_FbBatPk::openWnd() {
    // The item pool is set up before the duel is started with the control that owns it.
    app.g_batWndContorlPK->initItemPool();
    app.g_batContorlPK->initGameMsg(*app.g_batWndContorlPK);
    app.g_batContorl->pause();
}

void B_FbBatPk::onDiscarded() {
    // Matches the pause in openWnd; without it the other battle would stand still after the duel.
    app.g_batContorl->resume();
}

ui::Widget& B_FbBatPk::getItem(Int unit) const {
    // Role widgets are numbered by getNtype, pet widgets by the unit index itself.
    return duel::isRole(unit) ? child("roleItem", static_cast<Int>(duel::getNtype(unit))) : child("petItem", unit);
}

void B_FbBatPk::setFbMsgPanleMyRole(duel::Side side) const {
    const Player& owner = duel::recordsOf(app, side).player;
    const formulas::RoleTitle title = formulas::getBossName(*app.g_cfgMsg, owner.roleId(), owner.evolution());
    ui::Widget& item = getItem(duel::roleOf(side));
    showRole(item, "roleName", title);
    // Pages count from 0, so quality 1 takes page 0 and quality 4 page 3. Quality 0 would give -1
    // and is held at page 0.
    item.setPage("c1", std::max<Int>(title.quality - 1, 0));
    showMpStatusText(duel::roleOf(side), RoleStatus::none);
    setFbMsgPanleRoleMp(side);
    setFbMsgPanleRoleHp(side);
}

void B_FbBatPk::setFbMsgPanleRoleMp(duel::Side side) const {
    // The role's record must exist by now, as it is read without a test; the same holds for the
    // hit points below.
    const batUnitInfo& role = *app.g_batTbMsgPK->getBatInfo(side);
    getItem(role.index).child<ui::ProgressBar>("mpBar").set(role.mp, role.maxMp);
}

void B_FbBatPk::setFbMsgPanleRoleHp(duel::Side side) const {
    const batUnitInfo& role = *app.g_batTbMsgPK->getBatInfo(side);
    showHitPoints(getItem(role.index), role);
    // The killing blow takes the hit points below 0, but a fallen role has none left.
    const BigNum shown = MaxBigInt(role.hp, 0) ? floorBigInt(role.hp) : BigNum(0);
    getItem(role.index).child("titleD").setText(shown.text());
}

void B_FbBatPk::setFbMsgPanleCW(Int pet) const {
    const batUnitInfo* unit = app.g_batTbMsgPK->getBatInfo(pet);
    ui::Widget& item = getItem(pet);
    // Set before the return, so that a place without a pet is hidden rather than left with its
    // former picture.
    item.setVisible(unit != nullptr);
    if (!unit) return;
    item.setPage("c1", 0);
    item.setText(app.g_cfgMsg->rowOrBlank<cfg::pet_D>(unit->cfgID).name);
    item.setIcon(iconConTrol::getPetYanseIcon(unit->pet.yanse));
    item.child("iconBg").setIcon(iconConTrol::getPetYanseBgIcon(unit->pet.yanse));
    item.child("portrait").setIcon(itemPicture(unit->cfgID));
    item.child("starText").setText(G_tb_starText(unit->pet.starLev));
}

void B_FbBatPk::setFbMsgPanlePetHp(Int pet) const {
    // Call this only for a pet that has a record, unlike setFbMsgPanleCW, which accepts a missing
    // one.
    showHitPoints(getItem(pet), *app.g_batTbMsgPK->getBatInfo(pet));
}

void B_FbBatPk::showMpStatusText(Int role, RoleStatus status) const {
    ui::Widget& item = getItem(role);
    item.setPage("c2", status != RoleStatus::none);
    item.setPage("fallen", status == RoleStatus::dead);
    // The words are written even for none, when page "c2" is at 0; any status other than dead gets
    // the words for lacking mana.
    item.child("MPTextStatus").setText(status == RoleStatus::dead ? "死亡" : "魔法不足");
}

void B_FbBatPk::showResult(bool won) {
    playSound(won ? sound::kVictory : sound::kDefeat);
    // The duel is over, and the result's words take the middle of the field where the round was counted.
    child("textReeturn").setVisible(false);
    // The screen closes from the toast's callback, without the question that the close button
    // asks.
    toast(won ? "你获得了胜利" : "战斗失败", {.colorID = won ? COLOR::ORANGE_YELLOW : COLOR::GRAY,
                                              .testIndex = kResultRow,
                                              .callBack = guard([this] { close(); })});
}

}  // namespace lair
