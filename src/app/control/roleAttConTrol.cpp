/*
 * Keeps the texts and functions that windows register for an attribute, and refreshes them when
 * attItemByChangeNumber reports a change. Figures are read from g_roleMsg at the moment of
 * writing, so they have to be recomputed before the change is reported. Names for the role and its
 * current floor are put together here as well.
 */
#include "app/control/roleAttConTrol.h"

#include "app/common/WndMgr.h"
#include "app/common/cfgMsg.h"
#include "app/gData/tbMsg/roleMsg.h"
#include "app/msg/svSendMsgControl.h"
#include "cfg/att_D.h"
#include "cfg/map_D.h"
#include "cfg/role_D.h"
#include "player/formulas/Dungeon.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

/// The attributes that follow from a main attribute.
std::vector<Int> derivedFrom(Int id) {
    using namespace RoleAttMsg;
    // None of the attributes returned is itself a case here, so the recursion in
    // attItemByChangeNumber ends after one level.
    switch (id) {
        case liliang: return {wlDps, wlDef};
        case minjie: return {baoji, shanbi};
        case zhihui: return {mfDps, mfDef};
        case tizhi: return {hp, wlDef, mfDef};
        case xinyun: return {addCoin, addExp};
        case xuemai: return {tongshuai, speed};
        default: return {};
    }
}

}  // namespace

double roleAttConTrol::getZizhi() const {
    return formulas::roleAptitude(ownSide(app));
}

formulas::RoleTitle roleAttConTrol::getBossName() const {
    const Int roleId = app.player->roleId();
    // Asking for the name can thus send a request: each call does so while the role's openType is
    // negative, and the title is returned regardless.
    if (app.g_cfgMsg->rowOrBlank<cfg::role_D>(roleId).openType < 0) {
        app.g_svSendMsgControl->request_geBatMsg(BattleRequest::roleClosed);
    }
    return formulas::roleTitle(*app.g_cfgMsg, roleId, app.player->evolution());
}

roleAttConTrol::FloorName roleAttConTrol::getFubenName() const {
    const std::string& name = app.g_cfgMsg->rowOrBlank<cfg::map_D>(app.player->dungeon()).name;
    return {fmt::format("{}[{}]层", name, app.player->floor()), name};
}

void roleAttConTrol::registerAttLisener(Int id, std::string_view wndId, ui::Widget& text) {
    auto& texts = listeners_[id][std::string(wndId)].texts;
    // Drops handles whose widget is gone and any earlier entry for this same widget, so
    // registering twice neither writes it twice nor lets the list grow.
    std::erase_if(texts, [&](const WidgetHandle& bound) { return !bound.get() || bound.get() == &text; });
    texts.emplace_back(text);
    // Fills the text immediately instead of leaving it as it was until the next change.
    write(id, text);
}

void roleAttConTrol::registerAttLisenerFunc(Int id, std::string_view wndId, Callback function) {
    // One function is kept for each attribute and window; a later one replaces it, while texts add
    // up.
    listeners_[id][std::string(wndId)].function = std::move(function);
}

void roleAttConTrol::delRegisterAttLisener(std::string_view wndId) {
    for (auto& [id, windows] : listeners_) windows.erase(std::string(wndId));
}

void roleAttConTrol::attItemByChangeNumber(Int id) {
    // A copy, because a function may close a window and so drop listeners.
    const auto windows = valueIn(listeners_, id);
    if (windows.empty()) return;
    // Derived attributes go first: for tizhi, the listeners of hp, wlDef and mfDef are served
    // before its own.
    for (const Int derived : derivedFrom(id)) attItemByChangeNumber(derived);
    for (const auto& [wndId, listeners] : windows) {
        // Listeners of a window that is not open are passed over but stay registered until
        // delRegisterAttLisener removes them.
        if (!app.g_WndMgr->getWnd(wndId)) continue;
        for (const WidgetHandle& handle : listeners.texts) {
            if (ui::Widget* text = handle.get()) write(id, *text);
        }
        if (listeners.function) listeners.function();
    }
}

// isDanwen selects the form: 1 writes the figure's display text, 0 its plain value, and any other
// value leaves the widget untouched. Speed in plain form also fills "number1" with the action
// interval computed from it.
void roleAttConTrol::write(Int id, ui::Widget& text) const {
    const formulas::Figure figure = app.g_roleMsg->getRoleAttValue(id, true);
    const Int withUnits = app.g_cfgMsg->rowOrBlank<cfg::att_D>(id).isDanwen;
    if (withUnits == 1) return text.setVar("number", figure.display);
    if (withUnits != 0) return;
    text.setVar("number", figure.value.text());
    if (id != RoleAttMsg::speed) return;
    text.setVar("number1", concat(formulas::actionInterval(*app.player, figure.number(), formulas::Fighter::role)));
}

}  // namespace lair
