/*
 * Runs the panel that works on one piece of equipment, named by zbID_, in three modes: setting
 * runes, enhancing and levelling. showTag picks the mode and draws its page from the equipment,
 * bag and config tables. The action buttons check materials and limits locally, then only send a
 * request; nothing here alters the piece or the stock. The drawing methods read the tables afresh,
 * so calling them after a change is enough to show it.
 */
#include "app/views/bag/C_EquContorl.h"

#include "app/common/Palette.h"
#include "app/common/cfgMsg.h"
#include "app/common/gArmature.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/bag/StockRow.h"
#include "cfg/rune_D.h"
#include "platform/ui/List.h"
#include "platform/ui/ProgressBar.h"
#include "public/define/AnswerCodes.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

// Pairs each mode with its button in the piece's detail, so that showTag can mark the current one.
constexpr std::pair<Int, std::string_view> kModeButtons[] = {
    {EquipmentMode::inlay, "btnXQ"}, {EquipmentMode::enhance, "btnQH"}, {EquipmentMode::levelUp, "btnLevUp"}};

/// The pages of the controller "c1".
constexpr int kRunesPage = 0;
constexpr int kMaterialsPage = 2;

struct OutcomeWords {
    std::string_view result;
    std::string_view toast;
    Int colour;
};

OutcomeWords wordsFor(Int outcome) {
    if (outcome == EnhanceOutcome::raised) return {"强化+1", "成功，强化+1", COLOR::SUCCESS_GREEN};
    if (outcome == EnhanceOutcome::lowered) return {"强化-1", "失败,强化-1", COLOR::BLOOD_RED};
    // Every outcome other than raised or lowered is worded as a plain failure.
    return {"强化失败", "强化失败", COLOR::GRAY};
}

}  // namespace

void C_EquContorl::initWnd() {
    onPress("btnAddAo", &C_EquContorl::addSocket);
    onPress("btnFW", &C_EquContorl::inlay);
    onPress("btnFWHC", &C_EquContorl::merge);
    onPress("btnQH", &C_EquContorl::enhance);
    onPress("btnLevUp", &C_EquContorl::levelUp);
    for (Int socket = 1; socket <= kRuneSockets; ++socket) {
        onPress(child("textFuwen", socket), [this, socket] { removeRune(socket); });
    }
}

void C_EquContorl::openWnd(Int mode, Int equipmentId) {
    // The detail is drawn again only for a different piece, while the mode's page is drawn at
    // every opening.
    if (std::exchange(zbID_, equipmentId) != equipmentId) reloadZbDecPanle();
    showTag(mode);
}

const equInfo& C_EquContorl::piece() const {
    // Stands in for a piece that cannot be found, so callers need no null check. It is static
    // because a reference to it is returned.
    static const equInfo kNoPiece;
    const equInfo* found = app.g_zbMsg->getEuqTbMsg(zbID_);
    return found ? *found : kNoPiece;
}

void C_EquContorl::reloadZbDecPanle() const {
    app.g_gNodeConTrol->setEquDecItem(child("zbDecPanle"), piece());
}

void C_EquContorl::showTag(Int mode) {
    setPage("c2", mode);
    // Enhancing and levelling share the materials page; only the runes have their own.
    setPage("c1", mode == EquipmentMode::inlay ? kRunesPage : kMaterialsPage);
    for (const auto& [buttonMode, name] : kModeButtons) {
        child("zbDecPanle").child(name).setIcon(iconConTrol::getBombtnIcon2(buttonMode == mode));
    }
    if (mode == EquipmentMode::inlay) {
        setXQPanle();
        // Entering this mode drops any earlier rune selection. It follows setXQPanle, which fills
        // the list on first use, because selecting refreshes that list.
        return touchGoodsItem(0);
    }
    setGoodsNum();
    mode == EquipmentMode::enhance ? setQHPanle() : setLevUpPanle();
}

// Adds the current piece's id to the request. The meaning of value depends on the request: a rune
// id when inlaying, a socket number when removing.
void C_EquContorl::send(Int request, std::optional<Int> value) const {
    app.g_svSendMsgControl->request_getEquMsg(request, zbID_, value);
}

// Sockets and runes.

void C_EquContorl::setXQPanle() {
    for (Int number = 1; number <= kRuneSockets; ++number) {
        // Sockets are numbered from 1. With runeNum 3, sockets 1 to 3 are visible and the rest
        // hidden, and a rune id of 0 means an empty socket.
        const Int rune = piece().runeMsg[number];
        const auto quality = app.g_getNameConTrol->getAllMsg(rune).quality;
        ui::Widget& socket = child("textFuwen", number);
        socket.setVisible(number <= piece().runeNum);
        socket.setPage("c1", rune > 0);
        socket.setIcon(iconConTrol::getFWYanseIcon(quality.value_or(0)));
        setQualityText(socket.child("title"), rune > 0 ? app.g_mathConTrol->mathFWValueDec(rune) : "", quality);
    }
    // The list is built once; later calls redraw the sockets and leave the rune rows as they are.
    if (!runes_) reloadBagList();
}

void C_EquContorl::reloadBagList() {
    runes_.emplace();
    // Inserting at the front reverses the table's order: ids 1, 2, 3 are listed as 3, 2, 1.
    for (const auto& [id, count] : app.g_bagMsg->getRuneTbMsg()) runes_->insert(runes_->begin(), id);
    child("noRunes").setVisible(runes_->empty());
    child<ui::List>("bagList").show(runes_->size(), guard([this](Int index, ui::Widget& row) {
                                        drawRuneRow(row, (*runes_)[static_cast<std::size_t>(index)]);
                                    }));
}

void C_EquContorl::drawRuneRow(ui::Widget& row, Int runeId) {
    drawStockRow(app, row, runeId);
    row.setPage("c1", runeId == curTouchGoodsID_);
    onPress(row, [this, runeId] { touchGoodsItem(runeId); });
}

void C_EquContorl::setListItemRune(Int runeId) {
    // The row is missing when the rune is not on show, but the description below is still brought
    // up to date if that rune is selected.
    if (ui::Widget* row = child("bagList").findByData(runeId)) drawRuneRow(*row, runeId);
    if (runeId == curTouchGoodsID_) touchRuneItemDec();
}

void C_EquContorl::touchGoodsItem(Int runeId) {
    // Set before the refresh, because each row compares its id with this one to draw its
    // highlight. 0 selects nothing.
    curTouchGoodsID_ = runeId;
    child<ui::List>("bagList").refresh();
    touchRuneItemDec();
}

void C_EquContorl::touchRuneItemDec() const {
    const Int rune = curTouchGoodsID_;
    // Page 1 is the state without a rune; the texts are then left unset.
    setPage("c3", rune <= 0);
    if (rune <= 0) return;
    // The rune's level also serves as the quality that colours its name and description.
    const Int level = app.g_cfgMsg->rowOrBlank<cfg::rune_D>(rune).lev;
    setQualityText(child("textFuwenName"), app.g_getNameConTrol->getAllMsg(rune).name, level);
    setQualityText(child("textFuwenDec"), app.g_mathConTrol->mathFWValueDec(rune), level);
    child("textFuwenLev").setText(concat("Lv.", level));
    child("textFuwenNum").setText(concat("数量：", app.g_bagMsg->getRuneTbMsg(rune)));
    child("n222").setVisible(formulas::runeNeedsHammer(*app.g_cfgMsg, rune));
}

bool C_EquContorl::checkHammerFor(Int runeId) const {
    // A hammer is missing only if this rune needs one and the bag holds none. The toast is shown
    // here, so callers just stop on false.
    const bool lacking =
        formulas::runeNeedsHammer(*app.g_cfgMsg, runeId) && app.g_bagMsg->getGoodsTbMsg(GoodsId::runeHammer) < 1;
    if (lacking) toast("符文锤子不足");
    return !lacking;
}

void C_EquContorl::addSocket() {
    // Both limits are checked before the question, so the player is never asked to confirm an
    // opening that cannot be made.
    if (piece().goodsUse >= 1) return toast("装备已使用过凹槽+1");
    if (piece().runeNum >= kRuneSockets) return toast("6凹槽无法+1");
    // The current socket count is the level named in the question: a piece with 3 sockets asks
    // about level 3.
    confirm(concat("是否花费", piece().runeNum, "级符文凹槽给装备开槽,装备只能使用1次"),
            [this] { send(EquipmentRequest::addSocket); });
}

void C_EquContorl::inlay() {
    if (checkHammerFor(curTouchGoodsID_)) send(EquipmentRequest::inlayRune, curTouchGoodsID_);
}

void C_EquContorl::removeRune(Int socket) {
    // An empty socket holds 0, and pressing it does nothing.
    const Int rune = piece().runeMsg[socket];
    if (rune > 0 && checkHammerFor(rune)) send(EquipmentRequest::removeRune, socket);
}

void C_EquContorl::merge() {
    if (app.g_bagMsg->getRuneTbMsg(curTouchGoodsID_) < formulas::kRunesPerMerge) return toast("合成需要5个");
    // Goes out as a bag request with the rune's id, as merging does not involve the piece.
    app.g_svSendMsgControl->request_getBagMsg(BagRequest::mergeRunes, curTouchGoodsID_);
}

// Enhancing.

void C_EquContorl::setQHPanle(std::optional<Int> outcome, Int changedLine) const {
    // The total is the sum of the grades of the lines in use: grades 2, 0 and 3 are shown as A5.
    Int levels = 0;
    for (Int number = 1; number <= kEquipmentSecondaryLines; ++number) {
        const auto line = formulas::secondaryLine(ownSide(app), piece(), number);
        ui::Widget& label = child("sAttText", number);
        label.setVisible(line.attribute > 0);
        // A line without an attribute stays hidden and adds nothing to the total.
        if (line.attribute <= 0) continue;
        const std::string text = app.g_getNameConTrol->getAttName(line.attribute, line.value).label;
        setQualityText(label.child("title"), text, line.grade);
        label.child<ui::ProgressBar>("grade").set(line.grade, formulas::kTopLineGrade);
        levels += line.grade;
    }
    child("needCailiao").setText(concat("需要精铁:", app.g_mathConTrol->mathEquQHcailiaoNum(zbID_)));
    child("TextQHLev").setText(concat("A", levels));
    // Clears the words of the previous attempt, so showOutcome has to come after it.
    child("qhTextResult").setText("");
    setPage("c6", changedLine);
    if (outcome) showOutcome(*outcome, changedLine);
}

void C_EquContorl::showOutcome(Int outcome, Int line) const {
    // An outcome with no matching line gets no burst, but its words are still shown.
    if (ui::Widget* label = rootLayout().find("sAttText", line)) {
        if (auto* burst = app.g_gArmature->showArmature("FuncShowExplode", *label, {.position = {30, 10}})) {
            burst->setScale(0.5F);
        }
    }
    const OutcomeWords words = wordsFor(outcome);
    child("qhTextResult").setText(words.result);
    g_setTextColor(child("qhTextResult"), words.colour);
    toast(words.toast, {.colorID = words.colour});
}

void C_EquContorl::enhance() {
    const Int cost = app.g_mathConTrol->mathEquQHcailiaoNum(zbID_);
    // Iron is checked before the enhancement limit, so a player short of iron sees that message
    // even for a fully enhanced piece.
    if (app.g_bagMsg->getGoodsTbMsg(GoodsId::refinedIron) < cost) return toast("精铁不足");
    if (formulas::fullyEnhanced(piece())) return toast("装备已强化满级");
    send(EquipmentRequest::enhance);
}

// Levelling.

void C_EquContorl::setLevUpPanle() const {
    const equInfo& now = piece();
    // The preview works on a copy one level higher, so the same formulas give both values and the
    // real piece is untouched.
    equInfo next = now;
    ++next.zbLev;

    const Int cost = app.g_mathConTrol->mathEquLevUpcailiaoNum(zbID_);
    ui::Widget& price = child("LevUpneedCailiao");
    price.setText(concat("需要黑铁：", cost));
    // Grey warns that the bag holds too little, by the same comparison that makes levelUp refuse.
    g_setTextColor(price, app.g_bagMsg->getGoodsTbMsg(GoodsId::blackIron) < cost ? COLOR::GRAY : COLOR::WHITE);
    child("textCurLev").setText(concat("当前等级：", now.zbLev, "级"));

    for (Int number = 1; number <= kEquipmentMainLines; ++number) {
        const auto line = formulas::mainLine(*app.g_cfgMsg, now, number);
        // Shows the gain, not the new value: a line going from 40 to 46 reads 6.
        const double gain = formulas::mainLine(*app.g_cfgMsg, next, number).value - line.value;
        child("textMainAtt", number).setText(concat(app.g_getNameConTrol->getAttName(line.attribute).name, ":", gain));
    }
    for (Int number = 1; number <= kEquipmentSecondaryLines; ++number) {
        const auto line = formulas::secondaryLine(ownSide(app), now, number);
        ui::Widget& label = child("textQHAtt", number);
        label.setVisible(line.attribute > 0);
        if (line.attribute <= 0) continue;
        // Both values have one decimal, which their difference would not keep by itself.
        const double gain = std::round((formulas::secondaryLine(ownSide(app), next, number).value - line.value) * 10);
        // The gain is held in tenths, so 12.1 rising to 12.3 is rounded to 2 and shown as 0.2.
        label.setText(app.g_getNameConTrol->getAttName(line.attribute, gain / 10).label);
    }
}

void C_EquContorl::levelUp() {
    const Int cost = app.g_mathConTrol->mathEquLevUpcailiaoNum(zbID_);
    // Checked again at the press, since the stock may have changed after the page was drawn.
    if (app.g_bagMsg->getGoodsTbMsg(GoodsId::blackIron) < cost) return toast("黑铁不足");
    send(EquipmentRequest::levelUp);
}

// Both materials are drawn for either mode, so the shared page needs no case of its own.
void C_EquContorl::setGoodsNum() const {
    drawStockRow(app, child("goodsItem1"), GoodsId::refinedIron);
    drawStockRow(app, child("goodsItem2"), GoodsId::blackIron);
}

}  // namespace lair
