#pragma once

#include <map>
#include <string>
#include <vector>
#include "app/control/Rules.h"
#include "app/control/WidgetHandle.h"
#include "player/formulas/Role.h"

namespace lair {

/// How far the role may grow, what it and its floor are called, and the texts that show its attributes.
class roleAttConTrol {
public:
    explicit roleAttConTrol(const Rules& context) : app(context) {}

    Int getRoleMaxJinHua() const { return formulas::maxEvolution(*app.player); }
    /// By default at the current evolution.
    Int getMaxLev(std::optional<Int> evolution = {}) const {
        return formulas::maxLevel(evolution.value_or(app.player->evolution()));
    }
    Int mathZuansNeedLev() const { return formulas::levelForRebirth(*app.player); }
    double getZizhi() const;

    /// Also tells the server when the role is one that players may not have.
    formulas::RoleTitle getBossName() const;
    struct FloorName {
        std::string title;
        std::string dungeon;
    };
    FloorName getFubenName() const;

    /// Writes an attribute into the variables of a text, now and whenever its change is announced.
    void registerAttLisener(Int id, std::string_view wndId, ui::Widget& text);
    /// Runs a function at the same announcements. A window has one for each attribute.
    void registerAttLisenerFunc(Int id, std::string_view wndId, Callback function);
    void delRegisterAttLisener(std::string_view wndId);
    /// Announces that an attribute has changed, and with it those that follow from it.
    void attItemByChangeNumber(Int id);

private:
    struct Listeners {
        std::vector<WidgetHandle> texts;
        Callback function;
    };

    void write(Int id, ui::Widget& text) const;

    const Rules& app;
    /// By attribute, then by window.
    Keyed<std::map<std::string, Listeners, std::less<>>> listeners_;
};

}  // namespace lair
