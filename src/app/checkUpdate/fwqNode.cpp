/*
 * Keeps the server list in memory and the ids of the last two choices in the store, and joins the
 * two whenever a list arrives. A choice, stored or fresh, also sets the address in GameDataMgr
 * that the rest of the client uses. The view is borrowed and may be absent: data can arrive before
 * the view is bound, and drawing is then skipped. Slots count from 1, their array from 0.
 */
#include "app/checkUpdate/fwqNode.h"

#include <algorithm>
#include <cmath>

#include "app/common/Buttons.h"
#include "app/common/ServerTexts.h"
#include "app/common/_action.h"
#include "app/common/network.h"
#include "app/common/velk_GCCFunc.h"
#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/List.h"
#include "public/number/Whole.h"

namespace lair {
namespace {

constexpr Int kNone = -1;
constexpr Int kDefaultServer = 0;
constexpr Int kToastRow = -2;
constexpr Int kListClosed = 0;
constexpr Int kListOpen = 1;
constexpr Int kHighlighted = 0;
constexpr Int kPlain = 1;

std::string slotKey(Int slot) {
    return concat("SVMySv", slot);
}

std::optional<Int> wholeNumber(std::optional<double> number) {
    constexpr double kLargest = 1e15;
    // Up to this limit a double holds whole numbers exactly, so the cast loses nothing. 3.5,
    // negative values and NaN are rejected, NaN because it differs even from its own floor.
    if (!number || *number < 0 || *number > kLargest || *number != std::floor(*number)) return std::nullopt;
    return static_cast<Int>(*number);
}

std::optional<fwqInfo> serverOf(const DataTable::Field& field) {
    const auto* entry = std::get_if<DataTable>(&field.value);
    if (!entry) return std::nullopt;
    const auto* digits = std::get_if<std::string>(&field.key);
    // The id is the entry's key, which may be text or a number.
    const auto svID = wholeNumber(digits ? toNumber(*digits) : std::get<double>(field.key));
    const auto status = wholeNumber(entry->number("status"));
    const auto rank = entry->number("index");
    const auto ip = entry->text("ip");
    const auto name = entry->text("name");
    // An entry lacking any of these is left out of the list. A missing "bNew" merely counts as not
    // new, and "cCreate" may be absent.
    if (!svID || !status || !rank || !ip || !name) return std::nullopt;
    return fwqInfo{*svID, *status, *ip, *name, entry->number("bNew") == 1, *rank, entry->text("cCreate")};
}

void showStatus(ui::Widget& item, const fwqInfo& server) {
    constexpr Int kLastStatusPage = 3;
    item.child("svName").setText(server.name);
    // Higher statuses share the last page: 7 shows page 3.
    item.setPage("c1", std::min(server.status, kLastStatusPage));
}

}  // namespace

void fwqNode::sendSv(Callback callback) {
    // Gives up an earlier request, so that its late answer cannot replace the newer one.
    fetch_.end();
    const std::string url =
        concat("http://", loginHostAddress(app.settings), "/serverlist", app.settings.listFileExtension);
    HttpGet(app, fetch_, url, [this, callback = std::move(callback)](const std::optional<std::string>& body) {
        const auto list = readTableText(body.value_or(""));
        // The servers from an earlier fetch stay in place, and the callback is not run.
        if (!list) return;
        app.log.cclog(sz_T2S(&*list));
        // Comes before the callback, which may look up the remembered server in the new list.
        takeList(*list);
        // A player who did not wait for the list is on the login screen already.
        sv_InitWnd();
        if (callback) callback();
    });
}

void fwqNode::takeList(const DataTable& list) {
    servers_.clear();
    for (const auto& field : list.fields()) {
        const auto server = serverOf(field);
        if (!server) continue;
        servers_.push_back(*server);
        const Int current = storedId(kCurrent);
        // With nothing stored, server 0 counts as the current choice and is stored as such. If the
        // list has no server 0 either, the slot stays empty and the player has to choose.
        if (server->svID == (current == kNone ? kDefaultServer : current)) {
            touchCfgID = server->svID;
            setTbFWQMsgMy(kCurrent, *server);
        } else if (server->svID == storedId(kPrevious)) {
            setTbFWQMsgMy(kPrevious, *server);
        }
    }
    std::ranges::sort(servers_, {}, [](const fwqInfo& each) {
        // Lower rank first, then lower status, then the higher id: of ids 4 and 7 with equal rank
        // and status, 7 comes first, because -7 is less than -4.
        return std::tuple(each.rank, each.status, saturatingDifference(0, each.svID));
    });
    // This only highlights a server. No slot is filled, so getCurSVID still asks for a choice.
    if (!touchCfgID && !servers_.empty()) touchCfgID = servers_.front().svID;
}

const fwqInfo* fwqNode::getTbFWQRUl(Int svID) const {
    // The pointer leads into servers_ and is invalid once the list is refilled or cleared.
    const auto found = std::ranges::find(servers_, svID, &fwqInfo::svID);
    return found == servers_.end() ? nullptr : &*found;
}

Int fwqNode::storedId(Int slot) const {
    return app.store.getInteger(slotKey(slot), kNone);
}

void fwqNode::setTbFWQMsgMy(Int slot, const fwqInfo& server) {
    slots_.at(slot - 1) = server;
    app.store.setInteger(slotKey(slot), server.svID);
    if (slot == kCurrent) app.g_GameDataMgr->SvrIp = server.ip;
}

void fwqNode::addTbFWQMsgMy(const fwqInfo& server) {
    view()->setPage("c5", kListClosed);
    toast("你选择了：" + server.name);
    // Set even when the same server is picked again, since the address may have been changed
    // elsewhere in the meantime.
    app.g_GameDataMgr->SvrIp = server.ip;
    // Going on would move the server into the previous slot as well and lose the older choice.
    if (server.svID == storedId(kCurrent)) return;

    // The previous slot must be filled before the current one is overwritten. With 3 current and 1
    // previous, picking 5 leaves 5 and 3.
    slots_[kPrevious - 1] = getTbFWQMsgMy(kCurrent);
    app.store.setInteger(slotKey(kPrevious), storedId(kCurrent));
    setTbFWQMsgMy(kCurrent, server);
    touchCfgID = server.svID;
    sv_InitWnd();
}

std::optional<fwqInfo> fwqNode::getCurSVID() const {
    const auto& server = getTbFWQMsgMy(kCurrent);
    if (server && !server->isClosed()) return server;
    // An empty slot asks for a choice; a filled one can only get here if its server is closed.
    server ? toastMaintenance() : toast("请选择服务器");
    return std::nullopt;
}

void fwqNode::cleanMsg() {
    // The stored ids are left alone, so the next list brings both choices back.
    servers_.clear();
    slots_ = {};
    sv_InitWnd();
}

void fwqNode::sv_setNode(const Frame& login, ui::Widget& view) {
    login_ = &login;
    view_ = &view;
    // Neither pointer is owned. The watch makes view() null once the view is gone, and sv_InitWnd
    // and toast check that before using them.
    viewLifetime_ = view.lifetime().watch();
    g_SetBtnOne(login, view.child("SVMySmallTouch"),
                [&view] { view.setPage("c5", view.page("c5") == kListOpen ? kListClosed : kListOpen); });
}

void fwqNode::sv_showWnd(const Frame& login, ui::Widget& loginView) {
    // Binds only while no live view is bound, and draws nothing; sv_InitWnd does that.
    if (!view()) sv_setNode(login, loginView);
}

void fwqNode::sv_InitWnd() {
    if (!view()) return;
    sv_InitSvList(*view());
    for (const Int slot : {kCurrent, kPrevious}) setSVMyOld(view()->child("svItem", slot), slot);
    setSVMySmall(view()->child("SVMySmall"));
}

void fwqNode::sv_InitSvList(ui::Widget& view) {
    view.child<ui::List>("fwqList").show(servers_.size(), [this](Int index, ui::Widget& row) {
        row.setData(index + 1);
        setMapListItemOne(row, servers_.at(index));
    });
}

void fwqNode::setSVMyOld(ui::Widget& item, Int slot) {
    const auto& server = getTbFWQMsgMy(slot);
    item.setVisible(server.has_value());
    if (server) setMapListItemOne(item, *server);
}

void fwqNode::setSVMySmall(ui::Widget& item) const {
    const fwqInfo* server = getTbFWQRUl(touchCfgID.value_or(kNone));
    // An id that is not in the list leaves the button as it was. kNone matches no server, since
    // ids are not negative.
    if (!server) return;
    showStatus(item, *server);
    item.child("svNameN").setVisible(server->bNew);
}

void fwqNode::setMapListItemOne(ui::Widget& item, const fwqInfo& server) {
    showStatus(item, server);
    item.child("textnew").setVisible(server.bNew);
    item.setPage("c2", server.svID == touchCfgID ? kHighlighted : kPlain);
    // The handler keeps its own copy of the server, because servers_ may be refilled while the row
    // is still on screen.
    g_SetBtnOne(*login_, item, [this, server] { server.isClosed() ? toastMaintenance() : addTbFWQMsgMy(server); });
}

void fwqNode::toast(const std::string& text) const {
    if (view()) login_->g_action->ts_vorn_antion(text, {.testIndex = kToastRow});
}

void fwqNode::toastMaintenance() const {
    toast("服务器停服维护中..可加Q群：" + app.settings.communityGroupNumber);
}

}  // namespace lair
