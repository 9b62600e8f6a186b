#pragma once

#include "app/common/cfgMsg.h"
#include "app/views/Popup.h"
#include "app/views/leftover/Context.h"
#include "platform/ui/List.h"
#include "public/text/Concat.h"

namespace lair::leftover {

/// Gives a view the leftovers' context, as `env`, and the short forms that these panels share.
template <class Base>
class WithContext : public Base {
public:
    explicit WithContext(Context& context) : Base(context.app), env(context) {}

protected:
    /// A row of a table, blank when it is missing.
    template <class Row>
    const Row& config(Number key) const {
        return this->app.g_cfgMsg->template rowOrBlank<Row>(key);
    }
    /// One row for each entry, drawn by `draw(entry, row)`.
    template <class Entry, class Draw>
    void showRows(ui::Widget& list, const std::vector<Entry>& entries, Draw draw) const {
        list.as<ui::List>().show(entries.size(), this->guard([entries, draw](Int index, ui::Widget& row) {
            draw(entries[static_cast<std::size_t>(index)], row);
        }));
    }

    Context& env;
};

/// A panel that draws into a component which its host hands it.
using Embedded = WithContext<AppView<View>>;

/// A pop-up of the leftovers.
class Overlay : public WithContext<Popup> {
public:
    using WithContext::WithContext;

protected:
    /// Builds the component afresh, in place of one that is shown.
    void showAnew(const Look& look);
};

/// A pop-up whose closing also lets the error trap report its last error again.
class Dialog : public Overlay {
public:
    using Overlay::Overlay;

    void closeWnd() override;
};

/// A window class that the window table does not list, so that whoever shows it plays the window manager's part.
class UnlistedWindow : public Embedded {
public:
    using Embedded::Embedded;

    /// Gives the window its component and runs `initWnd`. `closed` runs at the end of `close`.
    void adopt(ui::Widget& component, Callback closed = {});
    /// Runs `closeWnd`, unless the window is closing already.
    void close();

protected:
    virtual void initWnd() {}
    virtual void closeWnd() {}

private:
    Callback closed_;
    bool closing_ = false;
};

/// The colour of the numbers in a description.
inline constexpr std::string_view kValueColour = "#00FF00";
/// The toast row just above the middle of a pop-up.
inline constexpr Int kUpperToastRow = -2;

/// Draws goods into a `RewardCell`.
void setGoodsItem(const App& app, Int goodsId, ui::Widget& cell, Number count = {});
std::string getGoodsName(const App& app, Int goodsId);
/// One of the values that the server stores for the player.
Int storedValue(const App& app, Int id, Int fallback = 0);
Int countedToday(const App& app, Int counter);
/// Draws the skill of one of a hero's slots with its collection level, or else the empty look.
void drawSkillSlot(const Context& env, ui::Widget& cell, Int skill);
/// Runs step 0 at once and the others one an interval, in place of the steps that the node was running.
void stepThrough(scene::Node& node, double interval, Int steps, const std::function<void(Int step)>& run);

}  // namespace lair::leftover
