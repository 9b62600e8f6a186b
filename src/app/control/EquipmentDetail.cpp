/*
 * Fills the equipment detail panel from one piece in a single pass and words its set, score and
 * enhancement texts. `fill` runs steps that do not depend on each other, and each writes its own
 * widgets from the piece, the config tables and the player's records. Parts that do not apply are
 * hidden, blanked or switched to another page, which matters when the panel showed another piece
 * before. The buttons only send requests or open windows; nothing here changes the piece itself.
 */
#include "app/control/EquipmentDetail.h"

#include <algorithm>

#include "app/common/Buttons.h"
#include "app/common/Palette.h"
#include "app/common/_action.h"
#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/getNameConTrol.h"
#include "app/control/iconConTrol.h"
#include "app/control/mathConTrol.h"
#include "app/gData/tbMsg/RecordHooks.h"
#include "app/gData/tbMsg/Store.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/zhuangbeiSkill_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "public/define/RequestCodes.h"
#include "public/define/Vocabulary.h"
#include "public/text/Text.h"

namespace lair {
namespace {

constexpr Int kSetTiers = 3;

/// The pages of the controller "c1".
enum Mark { kNoMark, kWornMark, kNewMark };

// Works from the id and looks the piece up at the click, so a piece that has gone by then ends it
// quietly. The lock is tested first: a locked piece gets only a toast, never the question about
// its runes.
void decompose(const Rules& app, Int equipmentId) {
    const equInfo* piece = findIn(app.player->equipment, equipmentId);
    if (!piece) return;
    // Captures the id, not `piece`, because the confirmation may run it later, when the pointer
    // may no longer hold.
    const auto send = [&app, equipmentId] {
        app.g_svSendMsgControl->request_getEquMsg(EquipmentRequest::decompose, equipmentId);
    };
    if (piece->locked()) {
        app.g_action->ts_vorn_antion("装备锁定");
    } else if (formulas::holdsRunes(*piece)) {
        app.recordHooks->confirm("装备中镶嵌有符文，是否继续分解", send);
    } else {
        send();
    }
}

}  // namespace

// The type is tested first, so only equipment ids reach the set table. A row with an empty
// `nameT2` counts as no set, just like a missing row.
const cfg::zhuangbeiTao_D* setPieceRow(const cfg::Tables& tables, Int cfgId) {
    if (g_getTypeByCfgID(cfgId) != g_cfgType::equT) return nullptr;
    const auto* row = tables.getCfgMsg<cfg::zhuangbeiTao_D>(cfgId);
    return row && !row->nameT2.empty() ? row : nullptr;
}

std::string enhancementText(Int levels) {
    return levels > 0 ? concat("A", levels) : "";
}

std::string scoreText(double score) {
    return concat("评分：", score);
}

void EquipmentDetail::fill() const {
    showHeading();
    showMainLines();
    showSecondaryLines();
    showSockets();
    showSetBonuses();
    showState();
    bindButtons();
}

void EquipmentDetail::showHeading() const {
    const auto& row = formulas::equipmentRow(*app.g_cfgMsg, piece_.cfgID);
    if (auto* picture = panel_.find("cell")) app.g_gNodeConTrol->setItemCell(*picture, piece_.cfgID, piece_.yanse);
    setQualityText(panel_.child("textEqu"), app.g_getNameConTrol->getAllMsg(piece_.cfgID).name, piece_.yanse);
    panel_.child("textLev").setText(concat("Lv.", piece_.zbLev));
    panel_.child("textEquDec").setText(row.dec);
    panel_.child("textType").setText(g_tb_zhuangbeiType_cn[row.nType]);
    panel_.child("textPinfen").setText(scoreText(formulas::equipmentScore(*app.g_cfgMsg, piece_)));
}

void EquipmentDetail::showMainLines() const {
    for (Int number = 1; number <= kEquipmentMainLines; ++number) {
        const auto line = formulas::mainLine(*app.g_cfgMsg, piece_, number);
        const double ratio = app.g_mathConTrol->mathEquMaintAttRation(line.grade, piece_.cfgID, number, piece_.yanse);
        panel_.child("textAttRation").setVar(concat("value", number), concat(ratio));
        panel_.child("textMainAtt", number)
            .setText(concat(app.g_getNameConTrol->getAttName(line.attribute).name, ":", line.value));
        panel_.child("textMainLev", number).setIcon(line.grade > 0 ? iconConTrol::getABCDIcon(line.grade) : "");
    }
}

void EquipmentDetail::showSecondaryLines() const {
    Int levels = 0;
    for (Int number = 1; number <= kEquipmentSecondaryLines; ++number) {
        const auto line = formulas::secondaryLine(ownSide(app), piece_, number);
        ui::Widget& label = panel_.child("textQHAtt", number);
        label.setVisible(line.attribute > 0);
        if (line.attribute <= 0) continue;
        setQualityText(label, app.g_getNameConTrol->getAttName(line.attribute, line.value).label, line.grade);
        // The grade of a line is also its share of the levels: shown lines graded 1 and 2 add up
        // to 3, which reads "A3" below.
        levels += line.grade;
    }
    panel_.child("textLevQH").setText(enhancementText(levels));
}

void EquipmentDetail::showSockets() const {
    Int filled = 0;
    for (Int number = 1; number <= kRuneSockets; ++number) {
        ui::Widget& socket = panel_.child("itemFW", number);
        // Sockets count from 1: with a `runeNum` of 2, numbers 1 and 2 show and the rest are
        // hidden, and `runeMsg` is not read for those.
        socket.setVisible(number <= piece_.runeNum);
        if (number > piece_.runeNum) continue;
        const Int rune = piece_.runeMsg[number];
        const auto quality = app.g_getNameConTrol->getAllMsg(rune).quality;
        socket.setIcon(iconConTrol::getFWYanseIcon(quality.value_or(0)));
        setQualityText(socket.child("title"), rune > 0 ? app.g_mathConTrol->mathFWValueDec(rune) : "", quality);
        filled += rune > 0;
    }
    ui::Widget& summary = panel_.child("fuwenText");
    summary.setVar("value1", concat(filled));
    summary.setVar("value2", concat(piece_.runeNum));
}

void EquipmentDetail::showSetBonuses() const {
    const auto* row = setPieceRow(*app.g_cfgMsg, piece_.cfgID);
    panel_.setPage("c2", row != nullptr);
    if (!row) return;
    const auto& bonus = app.g_cfgMsg->rowOrBlank<cfg::zhuangbeiSkill_D>(row->taoSkill);
    const Int worn = valueIn(app.player->tbTaozMsg, row->nTaozhuangType);
    for (Int tier = 1; tier <= kSetTiers; ++tier) {
        const Int needed = bonus.open_num(tier);
        const std::string effect = g_inalienContentByTbNumber(bonus.decText1, "x", {bonus.value(tier)});
        ui::Widget& label = panel_.child("textTDec", tier);
        label.setVisible(needed > 0);
        label.setText(needed > 0 ? concat("(", needed, "件套):", effect) : "");
        // Green and grey are for a worn piece only. With three pieces of the set worn, a tier that
        // needs two is green and one that needs four is grey; an unworn piece shows white whatever
        // else is worn.
        g_setTextColor(label, !piece_.worn() ? COLOR::WHITE : worn >= needed ? COLOR::SUCCESS_GREEN : COLOR::GRAY);
    }
}

void EquipmentDetail::showState() const {
    panel_.child("iconClock").setVisible(piece_.locked());
    ui::Widget& lock = panel_.child("btnClock");
    lock.setText(piece_.locked() ? "解锁" : "锁定");
    lock.setGreyed(piece_.locked());
    // Worn wins over new, as the controller shows one page at a time.
    panel_.setPage("c1", piece_.worn() ? kWornMark : piece_.isNew ? kNewMark : kNoMark);
    panel_.setPage("c3", piece_.worn());
}

void EquipmentDetail::bindButtons() const {
    // The handlers run at a click, after this filling is over, so they hold the id and the context
    // instead of `this` or `piece_`.
    const auto sender = [this](Int code) {
        return [&app = app, code, id = piece_.id] { app.g_svSendMsgControl->request_getEquMsg(code, id); };
    };
    const auto opener = [this](Int mode) {
        return [&app = app, mode, id = piece_.id] { app.recordHooks->showEquipment(mode, id); };
    };
    g_SetBtnOne(app, panel_, "btnFJ", [&app = app, id = piece_.id] { decompose(app, id); });
    g_SetBtnOne(app, panel_, "btnClock", sender(EquipmentRequest::toggleLock));
    g_SetBtnOne(app, panel_, "btnQH", opener(EquipmentMode::enhance));
    g_SetBtnOne(app, panel_, "btnXQ", opener(EquipmentMode::inlay));
    g_SetBtnOne(app, panel_, "btnLevUp", opener(EquipmentMode::levelUp));
    // The choice between the two requests is made now and not at the click, so the panel must be
    // filled again once the piece is put on or taken off.
    g_SetBtnOne(app, panel_, "btnTake", sender(piece_.worn() ? EquipmentRequest::takeOff : EquipmentRequest::wear));
}

}  // namespace lair
