/*
 * Implements the helpers that the leftover panels share: rebuilding pop-ups, opening and closing
 * windows without a manager, reading stored values, and running timed steps.
 */
#include "app/views/leftover/Views.h"

#include "app/common/scheduleTime.h"
#include "app/control/gNodeConTrol.h"
#include "app/control/taskConTrol.h"
#include "app/gData/tbMsg/baseMsg.h"
#include "cfg/goods_D.h"

namespace lair::leftover {

void Overlay::showAnew(const Look& look) {
    Popup::closeWnd();
    show(look);
}

void Dialog::closeWnd() {
    // Closing a dialog that is not shown leaves the last error remembered.
    if (!shown()) return;
    Popup::closeWnd();
    forgetLastError();
}

void UnlistedWindow::adopt(ui::Widget& component, Callback closed) {
    attach(component.ref());
    closed_ = std::move(closed);
    initWnd();
}

void UnlistedWindow::close() {
    // A `closeWnd` that leads back to `close` ends here instead of recursing.
    if (std::exchange(closing_, true)) return;
    closeWnd();
    closing_ = false;
    // Runs a copy, because the callback may destroy the window and `closed_` with it.
    if (const Callback closed = closed_) closed();
}

void setGoodsItem(const App& app, Int goodsId, ui::Widget& cell, Number count) {
    app.g_gNodeConTrol->setGoodsListViewItem1({.id = goodsId, .addNumber = count}, cell);
}

std::string getGoodsName(const App& app, Int goodsId) {
    return app.g_cfgMsg->rowOrBlank<cfg::goods_D>(goodsId).value1;
}

Int storedValue(const App& app, Int id, Int fallback) {
    return app.g_baseMsg->getOther(id).value_or(fallback);
}

Int countedToday(const App& app, Int counter) {
    return app.g_taskConTrol->getTaskFinishNum(counter).value_or(0);
}

void drawSkillSlot(const Context& env, ui::Widget& cell, Int skill) {
    const bool empty = skill <= 0;
    const Int collected = empty ? 0 : env.g_tuJianMsg->gettuJianMsg(CollectionKind::nHeroSkillType, skill);
    // The level shown is at least 1, even for an empty slot or a skill not collected.
    cell.setText(concat(std::max<Int>(collected, 1)));
    cell.setPage("c1", empty);
    if (!empty) cell.setIcon(env.pictures->getheroSkillIconBy(skill));
}

void stepThrough(scene::Node& node, double interval, Int steps, const std::function<void(Int step)>& run) {
    scheduleTime::stopScheduleByTimes(node);
    if (steps > 0) run(0);
    if (steps <= 1) return;
    // With 3 steps, step 0 has already run and the timer runs 1 and 2. Copies of the callback
    // share the counter.
    scheduleTime::scheduleByTimes(node, interval, steps - 1, [run, step = std::make_shared<Int>(0)] { run(++*step); });
}

}  // namespace lair::leftover
