/*
 * Wraps a handler in a closure that adds the sound and the guide step, then sets that closure as a
 * click listener. Both ways of binding go through `press`; the forms that take a name look the
 * child up first and log a missing one. An empty handler leaves the button as it was.
 */
#include "app/common/Buttons.h"

#include "app/common/FrameHooks.h"
#include "app/common/gameMusic.h"
#include "config/Log.h"

namespace lair {
namespace {

Callback press(const Frame& app, Callback handler, Guide guide) {
    // A button can outlive the login that bound it, and its handler can be what ends that login.
    const Lifetime::Watch login = app.hooks ? app.hooks->lifetime.watch() : Lifetime::Watch();
    // Copies the pointers instead of holding `app`, and uses them only while the login lasts.
    return [login, music = app.g_gameMusic, hooks = app.hooks, handler = std::move(handler), guide] {
        if (!login.expired()) music->playEffect(sound::kButton);
        handler();
        // Asked again, because the handler may just have ended the login and `hooks` with it.
        if (!login.expired() && guide == Guide::continues) hooks->continueGuide();
    };
}

ui::Widget* findButton(const Frame& app, const ui::Widget& view, std::string_view name) {
    ui::Widget* button = view.find(name);
    if (!button) app.log.cclog("=not=btn===", name);
    return button;
}

}  // namespace

void g_SetBtnOne(const Frame& app, ui::Widget& button, Callback handler, Guide guide) {
    if (!handler) return;
    button.clearClickListeners();
    button.onClick(press(app, std::move(handler), guide));
}

void g_SetBtnOne(const Frame& app, const ui::Widget& view, std::string_view name, Callback handler, Guide guide) {
    if (!handler) return;
    if (auto* button = findButton(app, view, name)) g_SetBtnOne(app, *button, std::move(handler), guide);
}

void g_SetBtn2(const Frame& app, ui::Widget& button, Callback handler) {
    if (handler) button.onClick(press(app, std::move(handler), Guide::continues));
}

void g_SetBtn(const Frame& app, const ui::Widget& view, std::string_view name, Callback handler) {
    if (!handler) return;
    if (auto* button = findButton(app, view, name)) g_SetBtn2(app, *button, std::move(handler));
}

void bindHelpButton(const Frame& app, const ui::Widget& view, std::string_view name) {
    // Searched directly, so a view without a help button logs nothing.
    ui::Widget* button = view.find(name);
    if (!button || !app.hooks) return;
    // The id is read at the press, so custom data that changes after the binding counts. A button
    // without a number asks for page 0.
    g_SetBtnOne(app, *button, app.hooks->lifetime.guard([hooks = app.hooks, button] {
        hooks->openHelp(button->number().value_or(0));
    }));
}

}  // namespace lair
