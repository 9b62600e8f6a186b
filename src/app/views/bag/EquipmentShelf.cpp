/*
 * Lists equipment by id in an order kept in the key-value store, with the worn piece, the worn
 * sets and a detail beside it. moveInto comes first, as it attaches the component whose children
 * the rest reach for. build then collects and sorts the ids and draws everything, while touch and
 * the redraws work on the ids of that build and look each record up again. A piece that changes
 * therefore shows its new figures in its old place until the next build.
 */
#include "app/views/bag/EquipmentShelf.h"

#include <algorithm>
#include <set>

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
// These numbers are stored under kOrderKey and also number the order buttons, so changing them
// would give a remembered choice another meaning.
enum Order { kByScore = 1, kByQuality, kBySockets };

/// What pieces are compared by, in turn: whether worn, three figures that the order chooses, the kind, and the id last.
struct Rank {
    // Compared before the chosen figures, so that worn pieces lead in every order.
    Int worn;
    double first, second, third;
    Int kind;
    Int id;
};

/// Higher first. A figure that is not a number ranks neither above nor below another.
bool outranks(const Rank& a, const Rank& b) {
    if (a.worn != b.worn) return a.worn > b.worn;
    if (a.first != b.first) return a.first > b.first;
    if (a.second != b.second) return a.second > b.second;
    if (a.third != b.third) return a.third > b.third;
    if (a.kind != b.kind) return a.kind > b.kind;
    // Ids differ between pieces, so two pieces never tie and the list comes out the same each
    // time, although std::sort does not keep equal elements in place.
    return a.id > b.id;
}

// Puts the chosen figure first and lets the others break ties. By sockets, a piece with 3 sockets
// and quality 2 comes before one with 2 sockets and quality 5.
Rank rankOf(const equInfo& piece, double score, Int order) {
    const auto figure = [](Int value) { return static_cast<double>(value); };
    switch (order) {
        case kByQuality:
            return {piece.inRole, figure(piece.yanse), score, figure(piece.runeNum), piece.cfgID, piece.id};
        case kBySockets:
            return {piece.inRole, figure(piece.runeNum), figure(piece.yanse), score, piece.cfgID, piece.id};
        // A stored order outside the known ones also ends up here and sorts by score.
        default: return {piece.inRole, score, figure(piece.yanse), figure(piece.zbLev), piece.cfgID, piece.id};
    }
}

}  // namespace

void EquipmentShelf::moveInto(ui::Widget& component) {
    attach(component.ref());
    child("euqPanle.equDecItem").setVisible(false);
    // Orders count from 1 and pages from 0, so kBySockets, 3, selects page 2.
    setPage("c4", app.store.getInteger(kOrderKey, kByScore) - 1);
    for (const Int order : {kByScore, kByQuality, kBySockets}) {
        onPress(child("checkBtn", order), [this, order] {
            // Stored before build, which reads the order back from the store. The scroll is reset
            // here because build does so only when the filter changes.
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
    // The exchange hands back the filter of the build before. On the first build that is empty,
    // which equals no filter, so the list starts at the top; a rebuild under the same filter keeps
    // the player's place.
    if (std::exchange(curTouchEuqType_, filter()) != filter()) list().setScroll(0);
}

std::vector<Int> EquipmentShelf::matchingPieces() const {
    const Int slot = filter();
    const Int order = app.store.getInteger(kOrderKey, kByScore);
    const std::set<Int>& bag = app.g_bagMsg->getBagEuqTbMsg();
    std::vector<Rank> ranks;
    ranks.reserve(bag.size() + kWornSlots + 1);
    const auto consider = [&](const equInfo& piece) {
        if (slot != kAllSlots && formulas::equipmentRow(*app.g_cfgMsg, piece.cfgID).nType != slot) return;
        // The score that the piece carries is preferred, and is worked out only when there is
        // none.
        ranks.push_back(rankOf(piece, piece.pinfen ? *piece.pinfen : app.g_zbMsg->pinfen(piece.id), order));
    };
    // Both are kept in order of id, so one walk through the records finds every piece in the bag.
    const Keyed<equInfo>& pieces = app.g_zbMsg->getEuqTbMsg();
    auto record = pieces.begin();
    for (const Int id : bag) {
        while (record != pieces.end() && record->first < id) ++record;
        if (record == pieces.end()) break;
        // An id without a record is passed over. With 3, 5, 9 in the bag and records for 3 and 9,
        // the walk waits at record 9 while 5 is tried, and then matches 9.
        if (record->first == id) consider(record->second);
    }
    if (slot == kAllSlots && listsWorn()) {
        for (const Int id : app.g_roleMsg->getTbZbID()) {
            if (const equInfo* piece = app.g_zbMsg->getEuqTbMsg(id)) consider(*piece);
        }
    }

    std::ranges::sort(ranks, [](const Rank& a, const Rank& b) { return outranks(a, b); });
    std::vector<Int> ids(ranks.size());
    std::ranges::transform(ranks, ids.begin(), &Rank::id);
    return ids;
}

// Under a single slot this is the piece worn there. Under all slots it is the first one filled:
// worn ids of 0, 0, 41, 7 give 41.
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

// Both places are tried, since the piece above the list can also have a row in it.
void EquipmentShelf::redraw(Int equipmentId) {
    if (equipmentId == curHzbID_) drawCell(child("euqPanle.myEquItem"), curHzbID_);
    if (ui::Widget* row = list().findByData(equipmentId)) drawCell(*row, equipmentId);
}

void EquipmentShelf::drawCell(ui::Widget& cell, Int equipmentId) {
    const equInfo* piece = app.g_zbMsg->getEuqTbMsg(equipmentId);
    // The id is kept on the cell so that findByData can find the row again in redraw and touch.
    cell.setData(equipmentId);
    app.g_gNodeConTrol->setListItemEqu(cell, equipmentId);
    // Without the test for a record, an empty cell with id 0 would count as touched while nothing
    // has been touched yet.
    cell.setPage("c1", piece && equipmentId == curTouchEuqID_);
    cell.setPage("c4", piece && piece->worn());
    onPress(cell, [this, equipmentId] { touch(equipmentId); });
    if (piece) finishCell(cell, *piece);
}

void EquipmentShelf::touch(Int equipmentId) {
    // The new id is in place before the former piece is redrawn, so that one loses its mark; the
    // next line gives the mark to the new one.
    redraw(std::exchange(curTouchEuqID_, equipmentId));
    redraw(equipmentId);
    // The detail takes its room from the list, and must not push the touched row out of sight.
    const ui::Widget* row = list().findByData(equipmentId);
    // Measured before showDetail can change the list's size. Afterwards the row pointer serves
    // only as a flag.
    const float top = row ? list().scroll() + row->position().y : 0;
    const float height = row ? row->size().height : 0;
    showDetail(equipmentId);
    // Scrolls no further than needed. With top 500, height 100 and a list now 300 high, the scroll
    // must be at least 300 to show the row's lower edge and at most 500 to show its upper edge;
    // 250 becomes 300, and 350 stays. If the list is shorter than the row, the upper edge wins.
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
