/*
 * Keeps the windows as a stack of ids beside a map from id to object. openWnd replaces the top
 * window and showWnd covers it; both go through open, which reuses a window that still exists or
 * builds a new one. Closing a window pops it together with those above it and uncovers the next.
 * Main windows outlast both replacing and popping, while the others are destroyed. An id on the
 * stack has its object in the map, and the lookups by id depend on that.
 */
#include "app/common/WndMgr.h"

#include <algorithm>
#include <set>

#include "app/common/Buttons.h"
#include "app/common/CTimer.h"
#include "app/common/FrameHooks.h"
#include "app/common/Nodes.h"
#include "app/common/ResourceWidgets.h"
#include "app/common/panleMgr.h"
#include "config/Log.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Packages.h"

namespace lair {
namespace {

constexpr float kNotchMargin = 60;

const wndMsgRow* findRow(std::string_view wndMsgRow::*column, std::string_view value) {
    const auto rows = wndMsg();
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void Window::close() {
    manager_->close(*this);
}

WndMgr::WndMgr(const Frame& context) : app(context) {}

WndMgr::~WndMgr() {
    // The scene shares the views, so they would otherwise outlast the manager on screen.
    for (const auto& [id, window] : windows_) window->rootLayout().removeFromParent();
}

// Finding windows.

Window* WndMgr::getWnd(std::string_view wndId) const {
    const auto found = windows_.find(wndId);
    return found == windows_.end() ? nullptr : found->second.get();
}

std::string_view WndMgr::getTopWndID() const {
    return stack_.empty() ? std::string_view() : stack_.back();
}

const wndMsgRow* WndMgr::getTbWndMsg(std::string_view wndId) {
    return findRow(&wndMsgRow::wndId, wndId);
}

std::optional<std::string_view> WndMgr::getTbWndByUI(std::string_view component) {
    if (const auto* row = findRow(&wndMsgRow::component, component)) return row->wndId;
    return std::nullopt;
}

scene::Node& WndMgr::getrootLayout() const {
    return app.stage.scene();
}

// Opening.

void WndMgr::openWnd(std::string_view wndId, std::optional<Int> data) {
    if (const Class* type = classOf(wndId)) open(wndId, Placing::replace, type->opening(data));
}

void WndMgr::showWnd(std::string_view wndId, std::optional<Int> data) {
    if (const Class* type = classOf(wndId)) open(wndId, Placing::cover, type->opening(data));
}

// A window needs both a registered class and a table row. Ids pass this check before they reach
// the stack, which is why getTbWndMsg is dereferenced unchecked elsewhere.
const WndMgr::Class* WndMgr::classOf(std::string_view wndId) const {
    const auto found = classes_.find(wndId);
    if (found != classes_.end() && getTbWndMsg(wndId)) return &found->second;
    app.log.cclog("there is no window", wndId);
    return nullptr;
}

void WndMgr::open(std::string_view wndId, Placing placing, const Class::Opening& opening) {
    if (!classOf(wndId)) return;
    // The top window is neither hidden nor rebuilt, and the panel stays open; only its opening
    // runs again.
    if (wndId == getTopWndID()) return opening(*getCurWnd());

    const wndMsgRow& row = *getTbWndMsg(wndId);
    app.g_panleMgr->closeWndPanle();
    if (placing == Placing::replace) makeWayFor(row);

    Window* window = getWnd(row.wndId);
    if (window) {
        reopen(*window, row, opening);
    } else {
        window = &createWnd(row, opening);
    }
    // The window's own `openWnd` may have closed it again.
    if (getWnd(row.wndId) == window) setResItem(app, window->rootLayout(), row.wndId);
    app.g_panleMgr->ShowChangeWndPanle();
}

// Popping the target first discards what was opened above it. A main target comes back as the top,
// is hidden here and is shown again by reopen. A top that is not main is destroyed without its
// closeWnd, and its package stays loaded.
void WndMgr::makeWayFor(const wndMsgRow& row) {
    app.hooks->closeTouchBlocker();
    popWnd(row.wndId);
    Window* top = getCurWnd();
    if (!top) return;
    top->rootLayout().setVisible(false);
    if (getTbWndMsg(top->wndId())->main) return;
    stack_.pop_back();
    destroy(top->wndId());
}

Window& WndMgr::createWnd(const wndMsgRow& row, const Class::Opening& opening) {
    // The component comes first: should it be broken, the stack is left without a window that has no view.
    app.packages.load(row.package);
    const ui::WidgetRef view = app.packages.create(row.package, row.component);
    // The object is made before its map entry, so a throwing constructor leaves none. It has no
    // view yet: rootLayout throws until attach.
    Window& window = *(windows_[row.wndId] = classes_.at(row.wndId).make());
    stack_.push_back(row.wndId);
    window.manager_ = this;
    window.wndId_ = row.wndId;
    window.attach(view);

    interfaceRoot(app).addChild(view);
    fitToScreen(window);
    bindHelpButton(app, *view, "help");
    wireCloseButtons(window);
    window.initWnd();
    bindHelpButton(app, *view, "btnHelp");

    view->setVisible(true);
    showBomBtn2(row);
    opening(window);
    return window;
}

void WndMgr::reopen(Window& window, const wndMsgRow& row, const Class::Opening& opening) {
    window.rootLayout().setVisible(true);
    opening(window);
    // The opening may have closed the window, which must then not be put back on screen. The bar
    // follows the window so that it ends up in front.
    if (getWnd(row.wndId) != &window) return;
    interfaceRoot(app).addChild(window.rootLayout().ref());
    showBomBtn2(row);
}

// The root fills the screen and only "safeArea" gives way. With a visible height of 1600 and a
// safe area of another height, basePos is 60 and height 1540. initWnd can already read both.
void WndMgr::fitToScreen(Window& window) const {
    const Size visible = app.stage.visibleSize();
    window.rootLayout().setSize(visible);
    ui::Widget* safeArea = window.find("safeArea");
    const bool notched = safeArea && app.stage.safeArea().height != visible.height;
    window.basePos_ = notched ? kNotchMargin : 0;
    window.height_ = visible.height - window.basePos_;
    if (safeArea) safeArea->setSize({visible.width, window.height_});
    if (notched) safeArea->setPosition({0, kNotchMargin});
}

void WndMgr::wireCloseButtons(Window& window) const {
    for (const std::string_view path : {"closeItem.closeBtn", "closeBtn", "closeBg"}) {
        ui::Widget* button = window.find(path);
        if (button) g_SetBtnOne(app, *button, window.lifetime().guard([&window] { window.close(); }));
    }
}

// The tab bar.

void WndMgr::touchMainBtn2(Tab tab) {
    tabBar().press(tab);
}

void WndMgr::showBomBtn2(const wndMsgRow& row) {
    if (row.showBtn) tabBar().show();
}

TabBar& WndMgr::tabBar() {
    if (!tabBar_) tabBar_ = std::make_unique<TabBar>(app);
    return *tabBar_;
}

// Closing.

void WndMgr::closeWnd(std::string_view wndId) {
    if (stack_.size() == 1) return app.log.cclog("closeWnd error");
    Window* window = wndId.empty() ? getCurWnd() : getWnd(wndId);
    if (!window) return;
    close(*window);
    // The pointer is still valid, because destroy defers the object's release.
    app.g_Timer->releasePanelAllTime(window);
}

void WndMgr::close(Window& window) {
    // A second close of a window that is gone must not pop its successor of the same id.
    if (getWnd(window.wndId()) != &window) return;
    window.rootLayout().setVisible(false);
    window.closeWnd();
    app.g_panleMgr->closeWndPanle();
    // A main window goes back on top of the stack here, so closing it ends with it being shown
    // again.
    popWnd(window.wndId());
    if (const Window* top = getCurWnd()) {
        top->rootLayout().setVisible(true);
        if (tabBar_) tabBar_->follow(top->wndId());
    }
    app.g_panleMgr->ShowChangeWndPanle();
}

void WndMgr::popWnd(std::string_view wndId) {
    const auto position = std::ranges::find(stack_, wndId);
    if (position == stack_.end()) return;

    std::set<std::string_view> keptPackages;
    // For a main window the packages of the whole stack are kept. Otherwise those of the windows
    // below and of the window itself are: popping shop from [menu, shop, detail] can unload only
    // detail's, and only if neither of the others uses it.
    const auto keptEnd = getTbWndMsg(wndId)->main ? stack_.end() : position + 1;
    for (const auto id : std::span(stack_.begin(), keptEnd)) keptPackages.insert(getTbWndMsg(id)->package);

    const std::vector leaving(stack_.rbegin(), std::make_reverse_iterator(position));
    stack_.erase(position, stack_.end());
    for (const auto id : leaving) {
        const wndMsgRow& row = *getTbWndMsg(id);
        if (row.main) {
            // Windows leave from the top down, so a main wndId is pushed last and ends on top:
            // popping main1 from [main1, shop, main2] gives [main2, main1].
            stack_.push_back(id);
            continue;
        }
        destroy(id);
        if (!keptPackages.contains(row.package)) app.packages.unload(row.package);
    }
}

void WndMgr::destroy(std::string_view wndId) {
    // The window must be in the map. Taking it out first means that getWnd no longer finds it
    // while onDiscarded runs, and the local pointer keeps it alive until releaseLater takes over.
    const std::shared_ptr<Window> window = std::move(windows_.extract(wndId).mapped());
    window->onDiscarded();
    window->endLifetime();
    window->rootLayout().removeFromParent();
    app.hooks->delRegisterAttLisener(wndId);
    // One of its own handlers may be what closes it.
    app.stage.releaseLater(window);
}

}  // namespace lair
