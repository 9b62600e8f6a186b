/*
 * Shows the operator's two lists from a single server answer. Opening the panel only sends the
 * request; takeAnswer later stores both lists, draws them and selects the players tab, and an
 * answer that finds the panel closed is still stored. Both tabs write to the same allText1, so
 * each change of tab computes the totals again before it turns the page.
 */
#include "app/views/leftover/dialogs/GMcPanle2.h"

#include "app/common/ServerClock.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/chongzhi_D.h"
#include "platform/core/Clock.h"
#include "public/define/RequestCodes.h"
#include "public/text/DateTools.h"

namespace lair::leftover {
namespace {

constexpr Int kPlayersTab = 0;
constexpr Int kRechargesTab = 1;

std::string who(const auto& entry) {
    return concat(entry.nickName.value_or(""), "(", entry.id.value_or(0), ")");
}

std::string progress(const auto& entry) {
    return concat(entry.maxMapID.value_or(0), "/", entry.jifen.value_or(0));
}

void writeColumns(ui::Widget& row, std::initializer_list<std::string> texts) {
    for (Int column = 1; const std::string& text : texts) row.child("text", column++).setText(text);
}

}  // namespace

void GMcPanle2::openWnd() {
    showAnew({.package = "D_GM", .component = "item_gm(2", .backdrop = {}});
    onPress("clockBtn", [this] { closeWnd(); });
    onPress("xzBt", [this] { touch(kPlayersTab); });
    onPress("czBtn", [this] { touch(kRechargesTab); });
    app.g_svSendMsgControl->request_cmdMsg(GmCommand::newPlayer);
}

void GMcPanle2::takeAnswer(const proto::response_cmdMsg& answer) {
    setDltbInfo(answer.dltbInfo.value_or(Players()));
    setCztbInfo(answer.cztbInfo.value_or(Recharges()));
    if (!shown()) return;
    initDLList();
    initCzList();
    // Each list above ends its drawing by writing totals, the recharges last, so this call puts
    // the players' count back into allText1.
    touch(kPlayersTab);
}

bool GMcPanle2::joinedToday(const proto::loginStatInfo& player) const {
    return g_bTimeDate(player.ntime.value_or(0), app.serverClock->g_getCursvTime());
}

void GMcPanle2::initDLList() {
    const Int midnight = g_getDaytime(app.clock.seconds());
    // Descending, so true comes first: with midnight at 1000, a player with ntime 1200 and jifen 5
    // stands above one with ntime 900 and jifen 80. An absent ntime compares below any number and
    // falls into the later group. The stored list itself is reordered, so getDltbInfo returns this
    // order afterwards.
    std::ranges::stable_sort(dltbInfo_, std::greater(), [midnight](const proto::loginStatInfo& player) {
        return std::tuple(player.ntime > midnight, player.jifen, player.maxMapID, player.ntime);
    });
    showRows(child("dlList"), dltbInfo_, [this](const proto::loginStatInfo& player, ui::Widget& row) {
        writeColumns(row, {who(player), progress(player) + (joinedToday(player) ? "新" : ""),
                           g_getTimeDate2D(player.ntime.value_or(0)), g_getTime2(player.ntime2.value_or(0))});
    });
    initAlltext1();
}

void GMcPanle2::initCzList() const {
    showRows(child("czList"), cztbInfo_, [this](const proto::rechargeStatInfo& recharge, ui::Widget& row) {
        writeColumns(row, {who(recharge), config<cfg::chongzhi_D>(recharge.czID).name, progress(recharge),
                           g_getTime2(recharge.ntime.value_or(0))});
    });
    initAlltext2();
}

void GMcPanle2::initAlltext1() const {
    // The two counts add up to the list's size: 3 of 10 players joined today gives 3 and 7.
    const Int today = std::ranges::count_if(dltbInfo_, [this](const auto& player) { return joinedToday(player); });
    child("allText1").setText(concat(today));
    child("allText2").setText(concat(std::ssize(dltbInfo_) - today));
}

void GMcPanle2::initAlltext2() const {
    Int total = 0;
    // The answer carries no price, so the sum takes the cost from each recharge's configuration
    // row.
    for (const auto& recharge : cztbInfo_) total += config<cfg::chongzhi_D>(recharge.czID).cost;
    child("allText1").setText(concat(total));
}

void GMcPanle2::touch(Int tab) const {
    tab == kPlayersTab ? initAlltext1() : initAlltext2();
    setPage("c1", tab);
}

}  // namespace lair::leftover
