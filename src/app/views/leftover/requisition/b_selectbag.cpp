/*
 * Offers the entries that fit one requisition, either equipment or goods and runes, and sends the
 * picked one when the close button is pressed. openWnd builds the candidates and ends in
 * chooseGrade, which drops the pick and reloads the list; the grade buttons take the same path.
 * Cells carry their entry id, and two ids drive the display: touchID_ for the open detail and
 * curSelect_ for the pick. markCells redraws the cells from both, so it has to run after either
 * changes.
 */
#include "app/views/leftover/requisition/b_selectbag.h"

#include "cfg/junxu_D.h"
#include "public/define/CfgIds.h"
#include "public/define/TaskKeys.h"

namespace lair::leftover {
namespace {

constexpr Int kHandIn = 3;
constexpr Int kDailyLimit = 20;
constexpr Int kUnlimitedEvents[] = {2, 3, 4};
constexpr Int kPickingDetailPage = 2;

}  // namespace

void b_selectbag::openWnd(Int page, Int requisition) {
    const Requisition needs = env.g_junxuMsg->getjunxuMsg(requisition);
    showAnew({.package = "b_junxu", .component = "b_selectbag", .backdrop = {}});
    // Has to be there before chooseGrade, whose reload dereferences it; showTag_ likewise comes
    // before setPage, because showsEquipment reads it.
    candidates_.emplace(env, needs);
    jxIndex_ = requisition;
    showTag_ = page;
    setPage("c2", !showsEquipment());
    chooseGrade(Grade::ordinary);

    onPress("closeBtn", &b_selectbag::handInAndClose);
    onPress("btnPt", [this] { chooseGrade(Grade::ordinary); });
    onPress("btnWm", [this] { chooseGrade(Grade::perfect); });
    child("ptDecText").setText(config<cfg::junxu_D>(needs.xqID).endText1);
    child("wmDecText").setText(config<cfg::junxu_D>(needs.wmID.value_or(needs.xqID)).tsText2);
}

void b_selectbag::closeWnd() {
    Overlay::closeWnd();
    curSelect_.reset();
}

void b_selectbag::chooseGrade(Grade grade) {
    showJXType_ = grade;
    curSelect_.reset();
    setPage("c4", grade == Grade::perfect);
    // Clears touchID_ before the reload: filling a row picks the unlocked piece whose detail is
    // open, so an old touchID_ could bring back a pick that was just dropped.
    closeDetail();
    reloadList();
}

// The lists.

void b_selectbag::reloadList() {
    if (!shown()) return;
    const bool perfect = showJXType_ == Grade::perfect;
    if (showsEquipment()) {
        showRows(list(), perfect ? candidates_->mathEquWM() : candidates_->mathEquPt(),
                 [this](Int piece, ui::Widget& cell) { setEuqListItemOne(piece, cell); });
    } else {
        showRows(list(), candidates_->mathGoodsPt(perfect),
                 [this](Int goods, ui::Widget& cell) { setGoodsListItemOne(goods, cell); });
    }
    child("nothing").setVisible(list().as<ui::List>().count() == 0);
}

bool b_selectbag::locked(Int entry) const {
    // Goods and runes are not looked up here and count as unlocked, as does a piece without a
    // record.
    const auto* piece = showsEquipment() ? env.g_equMsg->getequMsg(entry) : nullptr;
    return piece && piece->clock == 1;
}

void b_selectbag::setEuqListItemOne(Int piece, ui::Widget& cell) {
    cell.setData(piece);
    cell.setPage("c2", 0);
    cell.setPage("c4", !locked(piece));
    env.cells->setWorldEqu(cell, piece);
    onPress(cell.child("n0"), [this, piece] { touchEquItem(piece); });
    onPress(cell.child("checkBtn"), [this, piece] { touchCheckBtn(piece); });
    if (piece == touchID_ && !locked(piece)) curSelect_ = piece;
    markCells();
}

void b_selectbag::setGoodsListItemOne(Int goods, ui::Widget& cell) {
    cell.setData(goods);
    cell.setPage("c4", 1);
    setGoodsItem(app, goods, cell, env.cells->getNameIcon(goods).count);
    for (const auto* area : {"icon", "rune"}) onPress(cell.child(area), [this, goods] { touchGoodsItem(goods); });
    onPress(cell.child("checkBtn"), [this, goods] { touchCheckBtn(goods); });
    markCells();
}

void b_selectbag::markCells() const {
    for (Int place = 0; ui::Widget* cell = list().childAt(place); ++place) {
        cell->setPage("c1", touchID_ && cell->number() == touchID_);
        cell->child("checkBtn").setPage("c1", !curSelect_ || cell->number() != curSelect_);
    }
}

// The detail.

/// Tells whether the entry's detail is to be shown, rather than closed.
bool b_selectbag::toggleDetail(Int entry) {
    // With 7 open, touching 7 again closes it and gives false, so the caller stops; touching 9
    // moves straight on to 9.
    if (entry == touchID_) {
        closeDetail();
        return false;
    }
    touchID_ = entry;
    setPage(showsEquipment() ? "c1" : "c3", 1);
    markCells();
    return true;
}

void b_selectbag::closeDetail() {
    touchID_.reset();
    setPage("c1", 0);
    setPage("c3", 0);
    markCells();
}

void b_selectbag::touchEquItem(Int piece) {
    if (!toggleDetail(piece)) return;
    ui::Widget& detail = child("euqDec1");
    const auto leave = guard([this] { rootLayout().transition("t1").play([this] { closeDetail(); }); });
    env.cells->setWorldEuqDecPanle(detail, piece, {}, leave, {});
    onPress(detail.child("btnQH"), [this, piece] { touchCheckBtn(piece); });
    detail.setPage("c1", kPickingDetailPage);
    // The closing of an earlier detail may still be playing, and its end calls closeDetail.
    rootLayout().transition("t1").stop();
    rootLayout().transition("t0").play();
}

void b_selectbag::touchGoodsItem(Int goods) {
    if (!toggleDetail(goods)) return;
    ui::Widget& detail = child("goodsDecItem");
    const Callback leave = guard([this] { closeDetail(); });
    const Int count = env.cells->getNameIcon(goods).count;
    const auto kind = g_getTypeByCfgID(goods);
    if (kind == g_cfgType::goods) env.cells->setGoodsDecPanle(detail, goods, leave, count);
    if (kind == g_cfgType::mingwen) env.cells->setMingWenDecPanle(detail, goods, count, leave);
}

// Choosing and handing in.

void b_selectbag::touchCheckBtn(Int entry) {
    // Tested before the lock, so a piece that was locked after it was picked can still be dropped.
    // Touching another, locked piece leaves the pick as it was.
    if (entry == curSelect_) {
        curSelect_.reset();
        toast("取消选择", {.testIndex = kUpperToastRow});
    } else if (locked(entry)) {
        toast("装备已锁定", {.testIndex = kUpperToastRow});
    } else {
        curSelect_ = entry;
    }
    markCells();
}

bool b_selectbag::limitsLifted() const {
    return std::ranges::count(kUnlimitedEvents, env.g_HDMsg->getTbHDMsg().hdCfgID) > 0 && env.screens->hdStatu();
}

void b_selectbag::handInAndClose() {
    // An empty optional compares less than 0, so with nothing picked the window just closes. The
    // lock is asked again because it may have changed since the pick.
    if (curSelect_ > 0 && !locked(*curSelect_)) {
        const bool perfect = showJXType_ == Grade::perfect;
        const Int limit = kDailyLimit + env.g_junxuMsg->extraHandIns();
        const Int done =
            countedToday(app, perfect ? g_TaskStatisticsType::Daily_jxWM : g_TaskStatisticsType::Daily_jxPT);
        // With 5 extra hand-ins the limit is 25: after 24 one more goes through, after 25 none.
        // The early return keeps the window open, and closing is refused again until the pick is
        // dropped.
        if (done >= limit && !limitsLifted())
            return toast(concat(perfect ? "今日完美已完成" : "今日普通已完成", limit, "次上限"),
                         {.testIndex = kUpperToastRow});
        // Sent before closeWnd, which clears curSelect_. The grade goes out as 1 or 2, so the
        // enum's values are part of the request.
        env.requests->request_junxuMsg(kHandIn, static_cast<Int>(showJXType_), jxIndex_, *curSelect_);
    }
    closeWnd();
}

}  // namespace lair::leftover
