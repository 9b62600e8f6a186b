/*
 * Hands each equipment answer to one handler, chosen by nType. A handler first writes the pieces
 * to g_zbMsg and, where a piece enters or leaves the bag, its id to g_bagMsg, and only then
 * redraws the windows that are open. store and redrawDetails serve the work done on a piece, and
 * relistBag rebuilds the bag list as well. Stored data changes whether or not a window is there to
 * show it.
 */
#include "app/serverContorl/EquipmentAnswers.h"

#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/countMsg.h"
#include "app/gData/tbMsg/playerMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/views/bag/B_Bag.h"
#include "app/views/bag/C_EquContorl.h"
#include "proto/response_getEquMsg.h"
#include "public/define/RequestCodes.h"

namespace lair {
namespace {

// Gives the icon for the grade on one attribute line. A grade of 0 or less gives an empty string,
// so an ungraded line adds no icon to the notice.
std::string gradeMark(const equInfo& piece, Int line) {
    const Int grade = piece.mainAttLev[line];
    return grade > 0 ? iconConTrol::getABCDIcon(grade) : "";
}

}  // namespace

EquipmentAnswers::EquipmentAnswers(App& context) : Answers(context) {
    on(&EquipmentAnswers::response_getEquMsg);
}

void EquipmentAnswers::response_getEquMsg(const proto::response_getEquMsg& answer) {
    // An answer without nType is read as kNoCode. A code that has no case leaves the switch with
    // nothing changed.
    switch (answer.nType.value_or(kNoCode)) {
        case EquipmentAnswer::all: return app.g_zbMsg->setEuqTbMsgAll(answer.tbEquInfo);
        case EquipmentAnswer::found: return found(answer);
        case EquipmentAnswer::enhanced: return enhanced(answer);
        case EquipmentAnswer::levelledUp: return levelledUp(answer);
        case EquipmentAnswer::lockToggled: return lockToggled(answer);
        case EquipmentAnswer::worn: return worn(answer);
        case EquipmentAnswer::takenOff: return takenOff(answer);
        case EquipmentAnswer::decomposed:
        case EquipmentAnswer::decomposedMany: return decomposed(answer);
        case EquipmentAnswer::socketAdded: return socketAdded(answer);
        case EquipmentAnswer::runeInlaid: return runesChanged(answer, "符文镶嵌成功");
        case EquipmentAnswer::runeRemoved: return runesChanged(answer, "拆卸符文");
        case kOtherPlayer: return app.g_playerMsg->saveGetUserIDMsg4(answer);
    }
}

void EquipmentAnswers::found(const proto::response_getEquMsg& answer) {
    // Binds by value, because isNew is set on this copy. The flag has to be set before the copy is
    // stored, or the stored piece would lack it.
    for (auto [id, piece] : fromWire(answer.tbEquInfo)) {
        piece.isNew = true;
        app.g_zbMsg->setEuqTbMsg(piece);
        app.g_bagMsg->setBagEuqTbMsg(id);
        app.g_action->ts_vorn_antionEqu(app.g_getNameConTrol->getAllMsg(piece.cfgID).name,
                                        {gradeMark(piece, 1), gradeMark(piece, 2)},
                                        {.colorID = G_tb_TextColor[piece.yanse], .addCount = true});
    }
    app.g_countMsg->addTbCount(TBCountKEY::euqNum);
    playSound(sound::kGain);
}

void EquipmentAnswers::enhanced(const proto::response_getEquMsg& answer) {
    const Int equipmentId = store(answer);
    if (auto* screen = window<C_EquContorl>()) {
        screen->setQHPanle(answer.status, answer.value.value_or(0));
        screen->setGoodsNum();
    }
    redrawDetails();
    // Has to follow store, so that the role is recomputed from the enhanced piece and not from the
    // old one.
    app.g_mathConTrol->reloadRoleByZb(equipmentId);
}

void EquipmentAnswers::levelledUp(const proto::response_getEquMsg& answer) {
    const Int equipmentId = store(answer);
    if (auto* screen = window<C_EquContorl>()) {
        screen->setLevUpPanle();
        screen->setGoodsNum();
    }
    redrawDetails();
    toast("装备等级+1");
    app.g_mathConTrol->reloadRoleByZb(equipmentId);
    playSound(sound::kSuccess);
}

void EquipmentAnswers::lockToggled(const proto::response_getEquMsg& answer) {
    store(answer);
    // The text follows the state that the piece arrives with, which is the one after the toggle: a
    // piece that now reads as locked is announced as just locked.
    for (const auto& [id, piece] : fromWire(answer.tbEquInfo)) toast(piece.locked() ? "锁定装备" : "解锁");
    playSound(sound::kLatch);
    redrawDetails();
}

// The slot arrives in status and the piece in tbEquInfo. Each piece goes into the slot and out of
// the bag list, so that it is not listed in both places.
void EquipmentAnswers::worn(const proto::response_getEquMsg& answer) {
    const Int slot = answer.status.value_or(0);
    for (const auto& [id, piece] : fromWire(answer.tbEquInfo)) {
        app.g_zbMsg->setEuqTbMsg(piece);
        app.g_roleMsg->setTbZbIDOne(slot, id);
        app.g_bagMsg->delBagEuqTbMsg(id);
    }
    toast("穿戴装备");
    app.g_mathConTrol->reloadRoleAtt();
    relistBag();
    playSound(sound::kEquip);
}

void EquipmentAnswers::takenOff(const proto::response_getEquMsg& answer) {
    const Int slot = answer.status.value_or(0);
    for (const auto& [id, piece] : fromWire(answer.tbEquInfo)) {
        app.g_zbMsg->setEuqTbMsg(piece);
        app.g_bagMsg->setBagEuqTbMsg(id);
    }
    // Id 0 leaves the slot empty. This happens before the early return below, so the slot is
    // cleared even when another piece is about to fill it.
    app.g_roleMsg->setTbZbIDOne(slot, 0);
    // Only the presence of szerror counts here, not its text. When it is set, the notice, the
    // recomputation and the redraw are left to the answer for the next piece, where worn does all
    // three.
    const bool makesWayForAnother = answer.szerror.has_value();
    if (makesWayForAnother) return;
    toast("卸下装备");
    playSound(sound::kEquip);
    app.g_mathConTrol->reloadRoleAtt();
    relistBag();
}

void EquipmentAnswers::decomposed(const proto::response_getEquMsg& answer) {
    // This answer lists bare ids instead of pieces, so each record is overwritten with nullopt and
    // the id is taken out of the bag list.
    for (const Int id : proto::entries(answer.tbEquMsg)) {
        app.g_zbMsg->setEuqTbMsgByID(id, std::nullopt);
        app.g_bagMsg->delBagEuqTbMsg(id);
    }
    // Closed before relistBag, whose redrawDetails would otherwise reload this screen for a piece
    // that may be gone.
    if (auto* screen = window<C_EquContorl>()) screen->close();
    relistBag();
    playSound(sound::kDecompose);
    toast("装备分解");
}

void EquipmentAnswers::socketAdded(const proto::response_getEquMsg& answer) {
    store(answer);
    if (auto* screen = window<C_EquContorl>()) screen->setXQPanle();
    redrawDetails();
    toast("装备凹槽+1");
    playSound(sound::kSocket);
}

// Shared by inlaying and removing a rune, which differ only in the notice. Both end with a
// recomputation of the role.
void EquipmentAnswers::runesChanged(const proto::response_getEquMsg& answer, std::string_view outcome) {
    const Int equipmentId = store(answer);
    if (auto* screen = window<C_EquContorl>()) screen->setXQPanle();
    redrawDetails();
    toast(outcome);
    playSound(sound::kLatch);
    app.g_mathConTrol->reloadRoleByZb(equipmentId);
}

void EquipmentAnswers::redrawDetails() const {
    if (auto* screen = window<C_EquContorl>()) screen->reloadZbDecPanle();
    if (auto* bag = window<B_Bag>()) {
        bag->showEquDecPanle();
        // Redraws the row of the piece selected in the bag, next to its details, so that the two
        // agree.
        bag->setListItemEqu(bag->curTouchEuqID());
    }
}

void EquipmentAnswers::relistBag() const {
    redrawDetails();
    if (auto* bag = window<B_Bag>()) {
        bag->reloadListEuq(true);
        bag->setBagNum();
    }
}

Int EquipmentAnswers::store(const proto::response_getEquMsg& answer) {
    for (const auto& [id, piece] : fromWire(answer.tbEquInfo)) {
        app.g_zbMsg->setEuqTbMsg(piece);
        // A worn piece stays out of the bag list: enhancing one updates its record in g_zbMsg and
        // nothing else here.
        if (!piece.worn()) app.g_bagMsg->setBagEuqTbMsg(id);
    }
    return lastId(answer.tbEquInfo);
}

}  // namespace lair
