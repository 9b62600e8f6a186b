/*
 * Shows sub-panels inside the top window, working from a table of rows that says which windows may
 * host each one and where it goes. A showing is checked against the table and the known classes,
 * remembered for the window, and then either reopens the panel already on show or hides that one
 * and prepares another. Panel objects are kept by window and id, apart from their components, so
 * an object can outlive its component and be attached to a new one. Most lookups depend on which
 * window is on top at the time of the call.
 */
#include "app/common/panleMgr.h"

#include <algorithm>

#include "app/common/Buttons.h"
#include "app/common/Nodes.h"
#include "app/common/ResourceWidgets.h"
#include "app/common/WndMgr.h"
#include "app/common/cfgMsg.h"
#include "cfg/MainBtns_D.h"
#include "config/Log.h"
#include "platform/ui/Packages.h"

namespace lair {
namespace {

/// Not the tag of the host's own counters, which would stop following the amounts.
constexpr Int kPanelCounterTag = 2;

std::map<std::string, panleMsgRow, std::less<>> fixedRows() {
    return {
        {"LvUpPanle", {"B_Role", {wnd::kRole}, {72, 45}, "wndPanle1", "升级"}},
        {"jinhuaPanle", {"B_Role", {wnd::kRole}, {64, 43}, "wndPanle1", "进化"}},
        {"zhuanshengPanle", {"B_Role", {wnd::kRole}, {75, 37}, "wndPanle1", "转生"}},
        {"ComponentAttDec", {"B_Role", {wnd::kRole}, {-6, 3}, "wndPanle1", "属性说明"}},
        {"goodsDecItem", {"d_node", {wnd::kBag, wnd::kPets, wnd::kRole}, {10, 164}}},
        {"ComponentTL", {"B_Pet", {wnd::kPets}, {345, 433}}},
        {"ComponentLevUp", {"B_Pet", {wnd::kPets}, {345, 433}}},
        {"petSkillPanle", {"B_Pet", {wnd::kPets}, {7, 171}}},
        {"ComponentLevUpStar", {"B_Pet", {wnd::kPets}, {345, 433}}},
        {"Component1Baoku", {"B_FuBen", {wnd::kBattle}, {58, 185}}},
        {"ComponentFb", {"B_FuBen", {wnd::kBattle}, {70, 283}}},
        // No screen shows these two.
        {"ComponentQB", {"B_Pet", {wnd::kPets}, {345, 433}}},
        {"equDecItem", {"d_node", {wnd::kBag}, {0, 86}, "euqPanle"}},
    };
}

// An empty title leaves the label with the text it already has.
void writeTitle(const ui::Widget& view, std::string_view title) {
    if (title.empty()) return;
    if (auto* label = view.find("title")) label->setText(title);
}

}  // namespace

ui::Widget& Panel::parentLayout() const {
    const ui::WidgetRef parent = parentLayout_.lock();
    if (!parent) throw Slip("a sub-panel was used after its window had gone");
    // The window manager holds what it shows.
    return *parent;
}

void Panel::close() {
    manager_->close(*this);
}

panleMgr::panleMgr(const Frame& context) : app(context), rows_(fixedRows()) {}

// Needs the configuration to be loaded. A button with the name of an existing row replaces that
// row, and one without an item name opens no sub-panel.
void panleMgr::initMainPanle() {
    for (const auto& button : app.g_cfgMsg->getCfgMsg<cfg::MainBtns_D>()) {
        if (!button.itemName.empty())
            rows_[button.itemName] = {"B_World", {wnd::kMainMenu}, {button.posx, button.posy}};
    }
}

// Finding panels.

bool panleMgr::isCurwd(std::string_view panelId) const {
    const auto row = rows_.find(panelId);
    return row != rows_.end() && std::ranges::count(row->second.wndId, app.g_WndMgr->getTopWndID()) > 0;
}

Panel* panleMgr::getPannelwd(std::string_view panelId) const {
    const auto found = panels_.find({app.g_WndMgr->getTopWndID(), std::string(panelId)});
    // The object may still be attached to a component that was removed or belonged to an earlier
    // build of the window, so it counts only if its root is the very component found there now.
    if (found == panels_.end() || &found->second->rootLayout() != componentOf(panelId)) return nullptr;
    return found->second.get();
}

ui::Widget* panleMgr::holderOf(std::string_view panelId) const {
    // This check must come first: it proves that the row exists, which the next line relies on.
    if (!isCurwd(panelId)) return nullptr;
    const std::string_view parent = rows_.find(panelId)->second.parent;
    ui::Widget& host = app.g_WndMgr->getCurWnd()->rootLayout();
    return parent.empty() ? &host : &host.child(parent);
}

ui::Widget* panleMgr::componentOf(std::string_view panelId) const {
    const ui::Widget* holder = holderOf(panelId);
    return holder ? getChildById(*holder, std::string(panelId)) : nullptr;
}

// Showing.

ui::Widget* panleMgr::showWndPanle(std::string_view panelId, std::optional<Int> data) {
    const auto type = classes_.find(panelId);
    // An id without a class gets an empty opening, which `show` never calls because it turns such
    // ids away first.
    return show({std::string(panelId), type == classes_.end() ? Class::Opening() : type->second.opening(data)});
}

void panleMgr::ShowChangeWndPanle() {
    const auto saved = saveWndMsg_.find(app.g_WndMgr->getTopWndID());
    if (saved != saveWndMsg_.end()) show(saved->second);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the remembered showing may be replaced meanwhile.
ui::Widget* panleMgr::show(Showing showing) {
    const std::string& id = showing.panelId;
    const std::string_view hostId = app.g_WndMgr->getTopWndID();
    if (!isCurwd(id) || !classes_.contains(id)) {
        app.log.cclog("there is no sub-panel", id, "for the window", hostId);
        return nullptr;
    }
    // Done before any opening runs, so this showing replaces the window's earlier one even when
    // the panel is already visible.
    saveChangeWndPanle(showing);

    // The same panel is opened again in place with the new arguments, without `closeWnd` and
    // without binding its buttons anew. If the id was left over from another window, the lookup
    // gives null and the full path is taken.
    if (Panel* shown = id == panleID_ ? getPannelwd(id) : nullptr) {
        showing.opening(*shown);
        return &shown->rootLayout();
    }
    // Hiding keeps the old component in its window, where `prepare` can find it for a later
    // showing.
    closeWndPanle(Closing::hide);

    ui::Widget& holder = *holderOf(id);
    Panel& panel = prepare(id, holder);
    ui::Widget& component = panel.rootLayout();
    component.setVisible(true);
    showing.opening(panel);

    initComBtn(panel, hostId);
    // Both the panel and the child that holds it may have a "title" label, and either may be
    // absent.
    writeTitle(component, rows_.at(id).title);
    writeTitle(holder, rows_.at(id).title);
    panleID_ = id;
    return &component;
}

// Reuses the component and the panel object where they exist and makes whichever is missing. A
// reused object keeps its fields from earlier showings, so an opening must set whatever depends on
// its arguments.
Panel& panleMgr::prepare(const std::string& panelId, ui::Widget& holder) {
    const Window& host = *app.g_WndMgr->getCurWnd();
    ui::Widget* component = getChildById(holder, panelId);
    if (!component) component = &makeComponent(panelId, holder);

    auto& panel = panels_[{host.wndId(), panelId}];
    if (!panel) panel = classes_.at(panelId).make();
    panel->manager_ = this;
    // Set at each showing, because the kept object may come from an earlier build of the same
    // window.
    panel->parentLayout_ = host.rootLayout().ref();
    panel->attach(component->ref());
    return *panel;
}

ui::Widget& panleMgr::makeComponent(const std::string& panelId, ui::Widget& holder) const {
    const panleMsgRow& row = rows_.at(panelId);
    ui::Widget& component = holder.addChild(app.packages.create(row.package, panelId));
    component.setData(panelId);
    component.setPosition(row.pos);
    return component;
}

void panleMgr::initComBtn(Panel& panel, std::string_view hostId) const {
    if (auto* button = panel.find("closeBtn")) {
        // The handler holds the panel by reference, so it is tied to the panel's own lifetime.
        g_SetBtnOne(app, *button, panel.lifetime().guard([&panel] { panel.close(); }));
    }
    setCoinItem(app, panel.rootLayout(), hostId, kPanelCounterTag);
    for (const std::string_view name : {"btnHelp", "btnHelp1", "btnHelp2", "btnHelp3"}) {
        bindHelpButton(app, panel.rootLayout(), name);
    }
}

// Closing.

void panleMgr::closeWndPanle(Closing closing, std::string_view panelId) {
    // A given id that is not the one on show leaves everything as it is.
    if (panleID_.empty() || (!panelId.empty() && panelId != panleID_)) return;
    if (Panel* panel = getPannelwd(panleID_)) {
        if (closing == Closing::hide) {
            panel->rootLayout().setVisible(false);
            panel->closeWnd();
        } else {
            // Only the component goes; the object stays in `panels_`, and `getPannelwd` gives null
            // for it until it is attached again.
            panel->rootLayout().removeFromParent();
        }
    }
    panleID_.clear();
}

// `closeWnd` runs first, while the component is still in place. The default closing then removes
// the component without running `closeWnd` a second time, and the erased entry keeps the panel
// from coming back with its window.
void panleMgr::close(Panel& panel) {
    panel.closeWnd();
    delChangeWndPanle();
    closeWndPanle();
}

void panleMgr::saveChangeWndPanle(const Showing& showing) {
    saveWndMsg_[app.g_WndMgr->getTopWndID()] = showing;
}

void panleMgr::delChangeWndPanle() {
    saveWndMsg_.erase(app.g_WndMgr->getTopWndID());
}

}  // namespace lair
