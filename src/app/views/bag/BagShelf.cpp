/*
 * Adds decomposing of many pieces to the equipment shelf. Ticks are kept as ids in selectMsg_, and
 * each cell is drawn from that set, so a change to it is followed by a redraw. The ticked ids are
 * checked again before the request is sent.
 */
#include "app/views/bag/BagShelf.h"

#include <algorithm>

#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "player/formulas/Equipment.h"

namespace lair {
namespace {

constexpr int kDecomposing = 1;

}  // namespace

void BagShelf::bindDecomposing() {
    onPress("btnFjie", &BagShelf::redrawAll);
    onPress("touchSelect", &BagShelf::tickAll);
    onPress("btnQD", &BagShelf::decomposeTicked);
}

void BagShelf::finishCell(ui::Widget& cell, const equInfo& piece) {
    // The tick box page appears only in decomposing mode, and only for a piece that is neither
    // worn nor locked.
    cell.setPage("c3", page("c6") == kDecomposing && mayGo(piece.id));
    ui::Widget& box = cell.child("checkBtn1");
    box.setSelected(selectMsg_.contains(piece.id));
    onPress(box, [this, id = piece.id] { tick(id); });
}

bool BagShelf::mayGo(Int equipmentId) const {
    const equInfo* piece = app.g_zbMsg->getEuqTbMsg(equipmentId);
    return piece && !piece->worn() && !piece->locked();
}

void BagShelf::tick(Int equipmentId) {
    // erase returns 0 when the id was not ticked, and only then is it inserted.
    if (!selectMsg_.erase(equipmentId)) selectMsg_.insert(equipmentId);
    redraw(equipmentId);
}

void BagShelf::tickAll() {
    ui::Widget& box = child("checkBtnAll");
    box.setSelected(!box.selected());
    if (box.selected()) {
        // Adds the listed pieces to earlier ticks, and the set ignores duplicates. Unticking the
        // box clears every tick, including those for pieces not listed now.
        std::ranges::copy_if(listed(), std::inserter(selectMsg_, selectMsg_.end()), [&](Int id) { return mayGo(id); });
    } else {
        selectMsg_.clear();
    }
    redrawAll();
}

void BagShelf::decomposeTicked() {
    // A piece may have been locked, put on or decomposed since it was ticked.
    std::erase_if(selectMsg_, [this](Int id) { return !mayGo(id); });
    if (selectMsg_.empty()) return;
    // A copy, so that the confirmed request covers the pieces asked about even if ticks change
    // meanwhile.
    const std::vector pieces(selectMsg_.begin(), selectMsg_.end());
    // mayGo has just found each remaining id, so the lookup can be dereferenced.
    if (std::ranges::none_of(pieces, [this](Int id) { return formulas::holdsRunes(*app.g_zbMsg->getEuqTbMsg(id)); })) {
        return decompose(pieces);
    }
    confirm("装备中镶嵌有符文，是否继续分解", [this, pieces] { decompose(pieces); });
}

void BagShelf::decompose(std::vector<Int> pieces) {
    app.g_svSendMsgControl->request_getEquMsg(EquipmentRequest::decomposeMany, {}, {}, std::move(pieces));
    selectMsg_.clear();
    child("checkBtnAll").setSelected(false);
    redrawAll();
}

}  // namespace lair
