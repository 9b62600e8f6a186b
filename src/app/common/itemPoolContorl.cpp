/*
 * Keeps widgets in named pools, so that taking one mostly means showing a hidden widget instead of
 * building it. The Home of a pool decides which node its items hang on: one in the battle window,
 * one in the duel window, or rootObj. Battle pools can also be queued in pending_ and filled two
 * frames later; the queue is worked off early where needed, so that items are made in the order
 * the pools were asked for.
 */
#include "app/common/itemPoolContorl.h"

#include <algorithm>

#include "app/common/WndMgr.h"
#include "config/GameDataMgr.h"
#include "config/Log.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Packages.h"

namespace lair {

itemPoolContorl::~itemPoolContorl() {
    for (const auto& [name, pool] : itemPool_) {
        for (const Slot& slot : pool.slots) slot.item->removeFromParent();
    }
}

void itemPoolContorl::initItemPool(std::string_view pool, Int count, std::string_view package,
                                   std::string_view component) {
    fill(Home::battle, pool, count, package, component);
}

void itemPoolContorl::initItemPoolSoon(std::string_view pool, Int count, std::string_view package,
                                       std::string_view component) {
    // Registered at once, so that getItemPool finds the pool before it is filled and fillPending
    // can look it up unchecked.
    poolFor(Home::battle, pool, package, component);
    // While the queue holds anything a fill is already due, so this test must come before the
    // push.
    if (pending_.empty()) {
        app.stage.nextFrame(dueFill_, [this] { app.stage.nextFrame(dueFill_, [this] { fillPending(std::nullopt); }); });
    }
    pending_.push_back({std::string(pool), count});
}

ui::Widget* itemPoolContorl::getItemPool(std::string_view pool) {
    return take(Home::battle, pool);
}

void itemPoolContorl::returnItemPool(std::string_view pool, ui::Widget& item) {
    giveBack(Home::battle, pool, item);
}

void itemPoolContorl::initItemPoolRootObj(std::string_view pool, Int count, std::string_view package,
                                          std::string_view component) {
    fill(Home::root, pool, count, package, component);
}

ui::Widget* itemPoolContorl::getItemPoolRootObj(std::string_view pool) {
    return take(Home::root, pool);
}

void itemPoolContorl::initItemPoolPk(std::string_view pool, Int count, std::string_view package,
                                     std::string_view component) {
    fill(Home::duel, pool, count, package, component);
}

ui::Widget* itemPoolContorl::getItemPoolPk(std::string_view pool) {
    return take(Home::duel, pool);
}

void itemPoolContorl::returnItemPoolPk(std::string_view pool, ui::Widget& item) {
    giveBack(Home::duel, pool, item);
}

itemPoolContorl::Pool& itemPoolContorl::poolFor(Home home, std::string_view name, std::string_view package,
                                                std::string_view component) {
    Pools& pools = poolsAt(home);
    auto found = pools.find(name);
    if (found == pools.end()) found = pools.emplace(name, Pool{std::string(package), std::string(component), {}}).first;
    return found->second;
}

void itemPoolContorl::fill(Home home, std::string_view name, Int count, std::string_view package,
                           std::string_view component) {
    if (home == Home::battle) fillPending(std::nullopt);
    topUp(home, poolFor(home, name, package, component), count);
}

// The count is a total: a pool with 3 slots asked for 5 makes 2 more, and asked for 2 makes none.
// A failed grow must end the loop, or it would never finish without a window.
void itemPoolContorl::topUp(Home home, Pool& pool, Int count) const {
    while (std::ssize(pool.slots) < count && grow(home, pool)) {
    }
}

// Fills the whole queue, or only the entries ahead of the named pool. With A 5, B 3 and C 2 queued
// and empty, a take from B makes A's 5, leaves B and C waiting, and then grows B by one. Once B
// has its 3 and all are in use, the next take makes C's 2 before B's fourth.
void itemPoolContorl::fillPending(std::optional<std::string_view> before) {
    auto stop = before ? std::ranges::find(pending_, *before, &Pending::pool) : pending_.end();
    // Once a pool has all that it was asked for, what it makes more comes after every pool asked for since.
    if (stop != pending_.end() && std::ssize(itemPool_.find(stop->pool)->second.slots) >= stop->count) {
        stop = pending_.end();
    }
    const std::vector<Pending> due(pending_.begin(), stop);
    pending_.erase(pending_.begin(), stop);
    // The scheduled fill is called off only when nothing is left for it.
    if (pending_.empty()) dueFill_.end();
    for (const auto& [pool, count] : due) topUp(Home::battle, itemPool_.find(pool)->second, count);
}

bool itemPoolContorl::grow(Home home, Pool& pool) const {
    scene::Node* parent = parentAt(home);
    if (!parent) {
        app.log.cclog("there is no window to hold", pool.itemName);
        return false;
    }
    const ui::WidgetRef item = app.packages.create(pool.packageName, pool.itemName);
    pool.slots.push_back({item});
    // Numbers start at 1, one above the slot's index, and stay valid because slots are only
    // appended here.
    item->setData(static_cast<Int>(pool.slots.size()));
    parent->addChild(item).setVisible(false);
    return true;
}

scene::Node* itemPoolContorl::parentAt(Home home) const {
    if (home == Home::root) return app.g_GameDataMgr->rootObj.get();
    const Window* window = app.g_WndMgr->getWnd(home == Home::battle ? wnd::kBattle : wnd::kDuel);
    return window ? &window->child(home == Home::battle ? "enemyPanle" : "skillPanle") : nullptr;
}

itemPoolContorl::Pool* itemPoolContorl::find(Home home, std::string_view name) {
    Pools& pools = poolsAt(home);
    if (const auto found = pools.find(name); found != pools.end()) return &found->second;
    app.log.cclog("there is no pool", name);
    return nullptr;
}

ui::Widget* itemPoolContorl::take(Home home, std::string_view name) {
    Pool* pool = find(home, name);
    if (!pool) return nullptr;
    auto slot = std::ranges::find(pool->slots, false, &Slot::inUse);
    if (slot == pool->slots.end()) {
        if (home == Home::battle) fillPending(name);
        if (!grow(home, *pool)) return nullptr;
        // Growing may have moved the slots, so the iterator is taken anew.
        slot = pool->slots.end() - 1;
    }
    slot->inUse = true;
    slot->item->setVisible(true);
    return slot->item.get();
}

void itemPoolContorl::giveBack(Home home, std::string_view name, ui::Widget& item) {
    item.setVisible(false);
    Pool* pool = find(home, name);
    if (!pool) return;
    // A missing number gives 0 - 1 = -1, which as size_t exceeds any pool's size. The identity
    // test below catches an item of another pool, whose number may fit this one too.
    const auto index = static_cast<std::size_t>(item.number().value_or(0) - 1);
    if (index >= pool->slots.size() || pool->slots[index].item.get() != &item) {
        return app.log.cclog("a stranger was given back to the pool", name);
    }
    pool->slots[index].inUse = false;
}

}  // namespace lair
