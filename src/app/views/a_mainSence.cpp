/*
 * Builds the main menu out of the MainBtns_D rows and keeps track of the chosen group and button.
 * The rows are first sorted into group keys and per-group button keys, and everything drawn later
 * reads those lists. Touching a group redraws its row and texts and then lists its buttons; the
 * first of these is touched at once, which makes the panel manager show its sub-panel. Drawing a
 * row can also take down its badge and leave a callback that draws the row again.
 */
#include "app/views/a_mainSence.h"

#include "app/common/cfgMsg.h"
#include "app/control/gNodeConTrol.h"
#include "app/msg/svSendMsgControl.h"
#include "app/views/panle/GMcPanle.h"
#include "cfg/MainBtns_D.h"
#include "config/Cfg.h"
#include "config/GameDataMgr.h"
#include "platform/ui/List.h"
#include "player/Player.h"
#include "public/define/Palette.h"
#include "public/text/Concat.h"

namespace lair {
namespace {

// The group that reloadWnd opens, and the one group whose row can carry the daily badge.
constexpr Int kFirstGroup = 1;
constexpr Int kMailBadgeTag = 1;
// These message types double as button keys: setListItem2 looks its key up here and passes the
// same number on to takeBadge.
constexpr std::array kBadgeButtons{G_MaoPaoMsgType::Daliy, G_MaoPaoMsgType::loginReward, G_MaoPaoMsgType::baozang};

/// The pages of a button's "c1".
enum Look { kPlain, kChosen, kLocked };

std::string opensAt(const cfg::MainBtns_D& button) {
    return concat(button.openLev, "级开放");
}

}  // namespace

void a_mainSence::initWnd() {
    // Has to run before the first openWnd, which draws from the lists it fills.
    reloadTopBtnListMsg();
    onPress("btnMain", [this] { app.g_WndMgr->openWnd(wnd::kMail); });
    onPress("btnDjj", [this] { app.g_WndMgr->showWnd(wnd::kVoucherOffers); });
    onPress("btnQgg", [this] { app.g_WndMgr->showWnd(wnd::kCardOffers); });
    onPress("BtnGG", [this] { app.g_GMcPanle->openWnd(); });

    app.g_panleMgr->initMainPanle();
    app.g_gNodeConTrol->setItemCallback(GMaoPaoNumTag::mail, kId, kMailBadgeTag, child("maopao1"));
    app.g_svSendMsgControl->request_geDaliyMsg(DailyTaskRequest::all);
    setPage("GM", app.g_GameDataMgr->gm);
}

// Both lists are only appended to, so this is called once, from initWnd; a second run would list
// each button twice. The order therefore reflects the role's level at that moment.
void a_mainSence::reloadTopBtnListMsg() {
    std::vector<const cfg::MainBtns_D*> shown;
    for (const auto& row : app.g_cfgMsg->getCfgMsg<cfg::MainBtns_D>()) {
        // A negative openLev keeps a row out of the menu altogether.
        if (row.openLev >= 0) shown.push_back(&row);
    }
    // A young role finds what it can use in front.
    const bool young = app.player->evolution() <= 1;
    std::ranges::sort(shown, {}, [&](const cfg::MainBtns_D* row) {
        // False sorts before true. For a young role of level 10, a button with openLev 5 and sort
        // 9 comes ahead of one with openLev 20 and sort 1. Equal sorts fall back on the key.
        return std::tuple(young && row->openLev > app.player->level(), row->sort, row->key);
    });
    for (const auto* row : shown) {
        // A positive btn1 is the key of the group that the button belongs to. Zero marks a group
        // itself, which is listed only when its sort is positive.
        if (row->btn1 > 0) MainBtnsMsg2_[row->btn1].push_back(row->key);
        if (row->btn1 == 0 && row->sort > 0) MainBtnsMsg1_.push_back(row->key);
    }
}

void a_mainSence::openWnd() {
    reloadWnd();
    setPage("c5", !app.g_Cfg->isAndroid());
}

void a_mainSence::reloadWnd() {
    reloadTopBtnList();
    touchTopBtnListItem1(kFirstGroup);
}

// The groups.

void a_mainSence::reloadTopBtnList() {
    child<ui::List>("topbtnList").show(MainBtnsMsg1_.size(), [this](Int index, ui::Widget& row) {
        // The key stored here is what findByData matches when a row has to be redrawn on its own.
        row.setData(MainBtnsMsg1_[index]);
        setListItem1(MainBtnsMsg1_[index], &row);
    });
}

void a_mainSence::setListItem1(Int key, ui::Widget* row) {
    if (!row) row = child("topbtnList").findByData(key);
    if (!row) return;
    row->setText(button(key).name);
    row->setPage("c1", key == curTouchMainTbn1_ ? kChosen : kPlain);
    row->setPage("c2", isLocked(key));
    // The key test comes first, so drawing another group neither takes the daily badge down nor
    // replaces its redraw callback.
    row->setPage("c3", key == kFirstGroup && takeBadge(G_MaoPaoMsgType::Daliy, [this, key] { setListItem1(key); }));
    onPress(*row, [this, key] { touchTopBtnListItem1(key); });
}

void a_mainSence::touchTopBtnListItem1(Int key) {
    // Nothing was chosen before the first touch, so there may be no previous row. When the same
    // group is touched again, setListItem1 puts the chosen look straight back.
    if (const auto previous = std::exchange(curTouchMainTbn1_, key)) {
        if (auto* row = child("topbtnList").findByData(*previous)) row->setPage("c1", kPlain);
    }
    setListItem1(key);
    setTextDec(key);
    reloadTopBtnList2();
}

void a_mainSence::setTextDec(Int key) {
    child("textDec").setText(button(key).nameDec);
    child("titleD").setText(button(key).nameDec1);
}

// The buttons of the chosen group.

void a_mainSence::reloadTopBtnList2() {
    if (!curTouchMainTbn1_) return;
    const Int group = *curTouchMainTbn1_;
    // A GM sees the buttons of a locked group as well.
    const bool closed = isLocked(group) && !app.g_GameDataMgr->gm;
    setPage("c3", closed);
    // A closed group shows only its name and opening level; the second list and its chosen button
    // stay as they were.
    if (closed) return child("textOpenLev").setText(concat(button(group).name, ":", opensAt(button(group))));

    // The row callback holds this vector by reference, which works because a std::map never moves
    // its elements. A group without buttons gets an empty vector here.
    const std::vector<Int>& keys = MainBtnsMsg2_[group];
    auto& list = child<ui::List>("topbtnList2");
    list.show(keys.size(), [this, &keys](Int index, ui::Widget& row) {
        row.setData(keys[index]);
        setListItem2(keys[index], &row);
    });
    list.scrollTo(0);
    if (!keys.empty()) touchTopBtnListItem2(keys.front());
}

void a_mainSence::setListItem2(Int key, ui::Widget* row) {
    if (!row) row = child("topbtnList2").findByData(key);
    if (!row) return;
    // On the desktop no button counts as locked, whatever the role's level.
    const bool locked = isLocked(key) && !app.g_Cfg->isDesktop();
    row->setText(button(key).name);
    row->child("textName2").setText(button(key).name);
    row->child("textOpen").setText(opensAt(button(key)));
    // Locked wins over chosen. The touch method puts the chosen look back afterwards where it is
    // needed.
    row->setPage("c1", locked ? kLocked : key == curTouchMainTbn2_ ? kChosen : kPlain);
    row->setPage("c2", std::ranges::count(kBadgeButtons, key) && takeBadge(key, [this, key] { setListItem2(key); }));
    // The lock is the one found when the row was drawn, while the GM flag is read at the press.
    onPress(*row, [this, key, locked] {
        if (locked && !app.g_GameDataMgr->gm) return toast(opensAt(button(key)), {.colorID = COLOR::GRAY});
        touchTopBtnListItem2(key);
    });
}

void a_mainSence::touchTopBtnListItem2(Int key) {
    // The new key is already stored when the previous row is redrawn, so that row no longer
    // matches and loses its chosen look.
    if (const auto previous = std::exchange(curTouchMainTbn2_, key)) setListItem2(*previous);
    setListItem2(key);
    // A locked button can still be chosen, by a GM for one, and setListItem2 has then just drawn
    // it as locked.
    if (auto* row = child("topbtnList2").findByData(key)) row->setPage("c1", kChosen);
    touchContorl(key);
}

void a_mainSence::touchContorl(Int key) {
    app.g_panleMgr->showWndPanle(button(key).itemName);
}

const cfg::MainBtns_D& a_mainSence::button(Int key) const {
    return app.g_cfgMsg->rowOrBlank<cfg::MainBtns_D>(key);
}

bool a_mainSence::isLocked(Int key) const {
    // Levels matter only before the first evolution. At level 10 a button with openLev 20 is
    // locked for a role with evolution 0 and open for one with evolution 1.
    return app.player->evolution() <= 0 && app.player->level() < button(key).openLev;
}

/// Whether the badge is up. That takes it down, and the button is drawn again when it next goes up.
bool a_mainSence::takeBadge(Int type, Callback redraw) {
    // Read first, because the next call takes the badge down.
    const bool raised = app.g_gNodeConTrol->getMaoPaoMsgFunc(type) > 0;
    app.g_gNodeConTrol->setMaoPaoMsgFunc(type, guard(std::move(redraw)));
    return raised;
}

}  // namespace lair
