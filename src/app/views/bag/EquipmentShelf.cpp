#include "app/views/bag/EquipmentShelf.h"

#include <algorithm>

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/gData/tbMsg/bagMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/gData/tbMsg/zbMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/item/WornSets.h"
#include "cfg/zhuangbei_D.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"
#include "public/define/Vocabulary.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

constexpr std::string_view kOrderKey = "bagEquType";
enum Order { kByScore = 1, kByQuality, kBySockets };

/// What pieces are compared by, in turn. The id comes last.
using Rank = std::tuple<Int, double, double, double, Int, Int>;

Rank rankOf(const equInfo& piece, double score, Int order) {
    switch (order) {
        case kByQuality: return {piece.inRole, piece.yanse, score, piece.runeNum, piece.cfgID, piece.id};
        case kBySockets: return {piece.inRole, piece.runeNum, piece.yanse, score, piece.cfgID, piece.id};
        default: return {piece.inRole, score, piece.yanse, piece.zbLev, piece.cfgID, piece.id};
    }
}

}  // namespace

void EquipmentShelf::moveInto(ui::Widget& component) {
    attach(component.ref());
    child("euqPanle.equDecItem").setVisible(false);
    setPage("c4", app.store.getInteger(kOrderKey, kByScore) - 1);
    for (const Int order : {kByScore, kByQuality, kBySockets}) {
        onPress(child("checkBtn", order), [this, order] {
            app.store.setInteger(kOrderKey, order);
            build();
            list().setScroll(0);
        });
    }
}

ui::List& EquipmentShelf::list() const {
    return child<ui::List>("euqPanle.bagListEuq");
}

// The list.

void EquipmentShelf::build() {
    EuqBgTbMsg_ = matchingPieces();
    curHzbID_ = wornPiece();
    child("euqPanle.title").setText(concat(g_tb_zhuangbeiType_cn[filter()], "背包(", EuqBgTbMsg_.size(), ")"));
    child("euqPanle.nothingListed").setVisible(EuqBgTbMsg_.empty());
    child("euqPanle.myEquItem").setVisible(curHzbID_ > 0);
    if (listsWorn()) child("euqPanle").setPage("c2", filter() == kAllSlots);
    showSets();
    redrawAll();
    if (std::exchange(curTouchEuqType_, filter()) != filter()) list().setScroll(0);
}

std::vector<Int> EquipmentShelf::matchingPieces() const {
    const Int slot = filter();
    const Int order = app.store.getInteger(kOrderKey, kByScore);
    std::vector<Rank> ranks;
    const auto consider = [&](Int id) {
        const equInfo* piece = app.g_zbMsg->getEuqTbMsg(id);
        if (!piece) return;
        if (slot != kAllSlots && formulas::equipmentRow(*app.g_cfgMsg, piece->cfgID).nType != slot) return;
        ranks.push_back(rankOf(*piece, piece->pinfen ? *piece->pinfen : app.g_zbMsg->pinfen(id), order));
    };
    std::ranges::for_each(app.g_bagMsg->getBagEuqTbMsg(), consider);
    if (slot == kAllSlots && listsWorn()) std::ranges::for_each(app.g_roleMsg->getTbZbID(), consider);

    std::ranges::sort(ranks, std::greater());
    std::vector<Int> ids(ranks.size());
    std::ranges::transform(ranks, ids.begin(), [](const Rank& rank) { return std::get<5>(rank); });
    return ids;
}

Int EquipmentShelf::wornPiece() const {
    if (filter() != kAllSlots) return app.g_roleMsg->getTbZbID(filter());
    const Slots& worn = app.g_roleMsg->getTbZbID();
    const auto first = std::ranges::find_if(worn, [](Int id) { return id > 0; });
    return first == worn.end() ? 0 : *first;
}

void EquipmentShelf::showSets() const {
    child("euqPanle.noSets").setVisible(app.g_roleMsg->tbTaozMsg().empty());
    showWornSets(app, child<ui::List>("euqPanle.equTaoList"));
}

// Cells.

void EquipmentShelf::redrawAll() {
    drawCell(child("euqPanle.myEquItem"), curHzbID_);
    list().show(EuqBgTbMsg_.size(), guard([this](Int index, ui::Widget& row) {
                    drawCell(row, EuqBgTbMsg_[static_cast<std::size_t>(index)]);
                }));
}

void EquipmentShelf::redraw(Int equipmentId) {
    if (equipmentId == curHzbID_) drawCell(child("euqPanle.myEquItem"), curHzbID_);
    if (ui::Widget* row = list().findByData(equipmentId)) drawCell(*row, equipmentId);
}

void EquipmentShelf::drawCell(ui::Widget& cell, Int equipmentId) {
    const equInfo* piece = app.g_zbMsg->getEuqTbMsg(equipmentId);
    cell.setData(equipmentId);
    app.g_gNodeConTrol->setListItemEqu(cell, equipmentId);
    cell.setPage("c1", piece && equipmentId == curTouchEuqID_);
    cell.setPage("c4", piece && piece->worn());
    onPress(cell, [this, equipmentId] { touch(equipmentId); });
    if (piece) finishCell(cell, *piece);
}

void EquipmentShelf::touch(Int equipmentId) {
    redraw(std::exchange(curTouchEuqID_, equipmentId));
    redraw(equipmentId);
    // The detail takes its room from the list, and must not push the touched row out of sight.
    const ui::Widget* row = list().findByData(equipmentId);
    const float top = row ? list().scroll() + row->position().y : 0;
    const float height = row ? row->size().height : 0;
    showDetail(equipmentId);
    if (row) list().setScroll(std::min(top, std::max(list().scroll(), top + height - list().size().height)));
}

void EquipmentShelf::showDetail(Int equipmentId) {
    ui::Widget& detail = child("euqPanle.equDecItem");
    const equInfo* piece = app.g_zbMsg->getEuqTbMsg(equipmentId);
    if (piece) {
        app.g_gNodeConTrol->setEquDecItem(detail, *piece);
        finishDetail(detail, *piece);
    }
    detail.setVisible(piece != nullptr);
}

// Room.

void EquipmentShelf::showCount() const {
    child("txextBagNum").setText(concat("背包：", app.g_bagMsg->getcurBagEquNum(), "/", app.g_bagMsg->getMaxBagNum()));
}

void EquipmentShelf::offerPlaces() const {
    confirm(concat("是否花费", formulas::bagPlacesPrice(*app.player), "钻石扩展背包,容量+5"),
            [this] { app.g_svSendMsgControl->request_getBagMsg(BagRequest::buyPlaces); });
}

}  // namespace lair
