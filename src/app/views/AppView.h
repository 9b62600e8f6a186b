#pragma once

#include <string>
#include <string_view>

#include "app/common/Buttons.h"
#include "app/common/_action.h"
#include "app/common/gameMusic.h"
#include "app/views/App.h"

namespace lair {

/// Asks a yes-or-no question through the confirm dialog.
void confirm(const App& app, std::string question, Callback onYes);

/// Gives a window, a sub-panel or a pop-up the context of the screens, and short forms of what every screen does.
/// Each callback handed to these is dropped with the view.
template <class Base>
class AppView : public Base {
public:
    explicit AppView(App& context) : app(context) {}

protected:
    /// Sets what a press on a widget does, in place of what it did before.
    void onPress(ui::Widget& button, Callback handler, Guide guide = Guide::continues) const {
        g_SetBtnOne(app, button, guard(std::move(handler)), guide);
    }
    void onPress(std::string_view path, Callback handler, Guide guide = Guide::continues) const {
        onPress(this->child(path), std::move(handler), guide);
    }
    /// `onPress("btnBat", &B_Pet::deploy)`.
    template <class Method, class Self>
    void onPress(std::string_view path, Method Self::*method, Guide guide = Guide::continues) {
        const auto handler = [self = static_cast<Self*>(this), method] { (self->*method)(); };
        onPress(path, handler, guide);
    }

    void toast(std::string_view text, const tipRequest& request = {}) const {
        app.g_action->ts_vorn_antion(text, request);
    }
    void confirm(std::string question, Callback onYes) const {
        lair::confirm(app, std::move(question), guard(std::move(onYes)));
    }
    /// `playSound(sound::kSuccess)`.
    void playSound(Int soundId) const { app.g_gameMusic->playEffect(soundId); }

    /// Ties any other callback to the view.
    template <class Function>
    auto guard(Function function) const {
        return this->lifetime().guard(std::move(function));
    }

    App& app;
};

}  // namespace lair
