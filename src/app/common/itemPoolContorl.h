#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/Frame.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/Widget.h"

namespace lair {

/// Named pools of short-lived widgets: floating numbers, coins, flying effects and toasts. A pool grows when it runs
/// dry and never shrinks. A widget comes out visible and otherwise as its last user left it; its custom data is its
/// slot number and must stay so. Taking from a pool that was never filled is logged and gives null.
class itemPoolContorl {
public:
    explicit itemPoolContorl(const Frame& context) : app(context) {}
    itemPoolContorl(const itemPoolContorl&) = delete;
    itemPoolContorl& operator=(const itemPoolContorl&) = delete;
    ~itemPoolContorl();

    // Under the battle field's child "enemyPanle".
    void initItemPool(std::string_view pool, Int count, std::string_view package, std::string_view component);
    /// The same, but the objects are made at the start of the frame after the next, so that the window that asks for
    /// them is drawn first: answers come between frames, so the next frame is the one that first shows it. Until then
    /// an object that this set has to make waits for those asked for before it, so that the field's children come in
    /// the order in which they were asked for.
    void initItemPoolSoon(std::string_view pool, Int count, std::string_view package, std::string_view component);
    ui::Widget* getItemPool(std::string_view pool);
    void returnItemPool(std::string_view pool, ui::Widget& item);

    // Under the interface root; given back through `returnItemPool`.
    void initItemPoolRootObj(std::string_view pool, Int count, std::string_view package, std::string_view component);
    ui::Widget* getItemPoolRootObj(std::string_view pool);

    // Under the duel window's child "skillPanle".
    void initItemPoolPk(std::string_view pool, Int count, std::string_view package, std::string_view component);
    ui::Widget* getItemPoolPk(std::string_view pool);
    void returnItemPoolPk(std::string_view pool, ui::Widget& item);
    /// Forgets the pools of an earlier duel, whose widgets stay with their window.
    void clearItemPoolPk() { itemPoolPk_.clear(); }

private:
    enum class Home { battle, root, duel };
    struct Slot {
        ui::WidgetRef item;
        bool inUse = false;
    };
    struct Pool {
        std::string packageName;
        std::string itemName;
        std::vector<Slot> slots;
    };
    struct Pending {
        std::string pool;
        Int count;
    };
    using Pools = std::map<std::string, Pool, std::less<>>;

    Pools& poolsAt(Home home) { return home == Home::duel ? itemPoolPk_ : itemPool_; }
    scene::Node* parentAt(Home home) const;
    Pool& poolFor(Home home, std::string_view name, std::string_view package, std::string_view component);
    void fill(Home home, std::string_view name, Int count, std::string_view package, std::string_view component);
    void topUp(Home home, Pool& pool, Int count) const;
    /// Fills, in the order asked, the battle field's pools that wait to be filled before that one can make an object
    /// of its own: all of them, unless it waits too and is yet short of what it was asked for.
    void fillPending(std::optional<std::string_view> before);
    bool grow(Home home, Pool& pool) const;
    Pool* find(Home home, std::string_view name);
    ui::Widget* take(Home home, std::string_view name);
    void giveBack(Home home, std::string_view name, ui::Widget& item);

    const Frame& app;
    Pools itemPool_;
    Pools itemPoolPk_;
    std::vector<Pending> pending_;
    /// Ends once nothing waits, so that pools asked for later wait their own two frames.
    Lifetime dueFill_;
};

}  // namespace lair
