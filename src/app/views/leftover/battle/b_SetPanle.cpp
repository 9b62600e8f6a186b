/*
 * Lets the player change how battles run by themselves. Opening rebuilds the pop-up, then marks
 * its buttons from two sources: the tactics and quick mode live in `g_batAISetMsg`, the two
 * switches in the local store. A chosen tactic is also sent to the server, while a switch is
 * stored locally and passed on to the battle settings.
 */
#include "app/views/leftover/battle/b_SetPanle.h"

#include "platform/storage/KeyValueStore.h"
#include "public/define/ServerKeys.h"

namespace lair::leftover {
namespace {

constexpr Int kTactics = 4;
constexpr Int kChoices = 3;
// Each switch is stored under its own name.
constexpr std::string_view kAutomaticMode = "btn000";
constexpr std::string_view kHideDescriptions = "btn111";

ui::Widget* tacticButton(const View& panel, Int type, Int choice) {
    // Type 2 with choice 3 gives `btn23`. The result may be null, so callers test it.
    return panel.child("n91").find("btn", type * 10 + choice);
}

}  // namespace

void b_SetPanle::openWnd() {
    showAnew({.package = "b_senceBat", .component = "b_SetPanle", .backdrop = {}});
    onPress("closeBtn", [this] { closeWnd(); });
    for (Int type = 1; type <= kTactics; ++type) {
        markTactic(type, env.g_batAISetMsg->getbatAISetMsg(type));
        for (Int choice = 1; choice <= kChoices; ++choice) {
            if (auto* button = tacticButton(*this, type, choice))
                onPress(*button, [this, type, choice] { chooseTactic(type, choice); });
        }
    }
    onPress("btnOpen", [this] { setQuickMode(true); });
    onPress("btnEnd", [this] { setQuickMode(false); });
    // The automatic mode counts as on until the player has stored something else.
    child(kAutomaticMode).setPage("c1", app.store.getInteger(kAutomaticMode, 1));
    child(kHideDescriptions).setPage("c1", app.store.getInteger(kHideDescriptions));
    onPress(kAutomaticMode, &b_SetPanle::toggleAutomaticMode);
    onPress(kHideDescriptions, &b_SetPanle::toggleDescriptionBox);
}

void b_SetPanle::markTactic(Int type, Int chosen) const {
    for (Int choice = 1; choice <= kChoices; ++choice) {
        // A stored choice outside 1 to 3 leaves the whole row unmarked.
        if (auto* button = tacticButton(*this, type, choice)) button->setPage("c1", choice == chosen);
    }
}

void b_SetPanle::chooseTactic(Int type, Int choice) const {
    // Pressing the marked choice again sends nothing.
    if (env.g_batAISetMsg->getbatAISetMsg(type) == choice) return;
    env.g_batAISetMsg->setTbAISetMsg2(type, choice);
    env.requests->request_batAISet(type, choice);
    // The mark moves at once, without waiting for the server's answer.
    markTactic(type, choice);
}

void b_SetPanle::setQuickMode(bool on) {
    env.g_batAISetMsg->setISAI(on);
    toast(on ? "保存设置" : "快速模式关闭", {.colorID = on ? 2 : 1});
    closeWnd();
}

/// Turns a switch, stores it, and tells whether it stands at 1 now.
bool b_SetPanle::flipSwitch(std::string_view name) const {
    // Page 0 turns to 1, and any other page to 0. The same value is shown, stored and returned, so
    // the three cannot differ.
    const bool set = child(name).page("c1") == 0;
    child(name).setPage("c1", set);
    app.store.setInteger(name, set);
    return set;
}

void b_SetPanle::toggleAutomaticMode() const {
    const Int gate = env.g_batAISetMsg->g_AIMap2;
    // The highest map has to exceed the gate: with a gate of 10, a value of 10 is refused and 11
    // passes. Returning before `flipSwitch` leaves the switch and the store untouched.
    if (storedValue(app, otherDBMsgID::batMaxMapID, 1) <= gate)
        return toast(concat("通关第", gate, "个副本后开启"), {.colorID = 1});
    const bool on = flipSwitch(kAutomaticMode);
    toast(on ? "自动模式开启" : "自动模式关闭", {.colorID = 1});
    env.g_batAISetMsg->setBtn000(on);
}

void b_SetPanle::toggleDescriptionBox() const {
    // This switch works in reverse: 1 means that the box is hidden, so turning it on reports the
    // box as closed.
    const bool hidden = flipSwitch(kHideDescriptions);
    toast(hidden ? "说明框关闭" : "说明框开启", {.colorID = 1});
    env.g_batAISetMsg->setBtn111(hidden);
}

}  // namespace lair::leftover
