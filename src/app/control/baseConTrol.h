#pragma once

#include <map>
#include <string>
#include "app/control/Rules.h"
#include "app/control/WidgetHandle.h"
#include "player/Keyed.h"
#include "public/define/CfgIds.h"
#include "public/number/BigNum.h"

namespace lair {

/// Checks what the player can afford, keeps the resource texts of open windows current, and runs the game ticker.
class baseConTrol {
public:
    explicit baseConTrol(const Rules& context) : app(context) {}

    /// Whether the player holds so much. If not, a toast says what is short, unless `silent`.
    bool resEnough(Int resId, const BigNum& amount, bool silent = false) const;
    bool GoodsEnough(Int goodsId, Int count, bool silent = false) const;

    /// Writes the amount of a resource into a widget, now and at every change while its window exists. It replaces
    /// the widget bound under the same resource, window and tag.
    void setItemCallback(Int resId, std::string_view wndId, Int tag, ui::Widget& counter);
    /// Stores a new total and rewrites its widgets.
    void setBaseMsg(Int resId, BigNum amount);

    /// The diamonds that finish a wait at once.
    Int mathNeedZsByTime(double seconds) const;
    /// The two values of a VIP level's row once the player has reached it, and zeros before.
    std::pair<double, double> isOpenVipLev(Int level) const;

    /// Starts or restarts the ticker, which lives on the battle field: without that window, nothing happens. Each
    /// second it advances the server clock, and at their intervals it sends the heartbeat and recomputes the role.
    void scheduGameTime();

    /// Seconds played on this device.
    Int onlineTime = 0;
    /// Ticks since the last heartbeat.
    Int aseTime = 0;

private:
    bool refuse(Int goodsId, bool silent) const;
    void writeAmount(Int resId, ui::Widget& counter) const;
    void tick();
    bool newcomerReminderDue(Int tick) const;
    void refreshCoinBonus() const;

    const Rules& app;
    /// By resource, then by window and tag.
    Keyed<std::map<std::pair<std::string, Int>, WidgetHandle>> resItem_;
    /// Ticks since the ticker started.
    Int aseTimeAll_ = 0;
    Lifetime lifetime_;
};

}  // namespace lair
