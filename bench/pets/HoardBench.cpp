/*
 * Measures whether opening and scrolling a list gets dearer with the number of things in it, by
 * comparing a large hoard with one of 20. Each Hoard describes one screen, and measure builds two
 * players from it, each with a rig and server of its own. The hoard is filled on the server before
 * the login.
 */
#include "Bench.h"
#include "app/common/WndMgr.h"
#include "devserver/core/Call.h"
#include "devserver/rules/Makers.h"
#include "platform/ui/List.h"
#include "player/Entries.h"
#include "support/Backend.h"
#include "support/Rig.h"

namespace lair::bench {
namespace {

void fillBag(devserver::Call& call, Int pieces) {
    // Worn pieces stay, so the bag's map ends up with them on top of the number asked for.
    std::erase_if(call.player.equipment, [](const auto& entry) { return !entry.second.worn(); });
    const auto kinds = devserver::equipmentFoundOn(call.tables, 1, 100);
    for (Int made = 0; made < pieces; ++made) {
        const Int kind = devserver::pickOne(call.random, kinds);
        // Quality and the last argument cycle from 1 upwards, which gives a mixed bag: piece 250
        // gets 51 as its last argument.
        const equInfo piece = devserver::makeEquipment(call, kind, 1 + made % kTopQuality, 1 + made % 100);
        call.player.equipment[piece.id] = piece;
    }
}

void fillKennel(devserver::Call& call, Int pets) {
    std::erase_if(call.player.pets, [](const auto& entry) { return !entry.second.deployed(); });
    // Deployed pets stay and count towards the total: with seven of them, a kennel of 20 gets 13
    // new ones.
    for (Int made = std::ssize(call.player.pets); made < pets; ++made) {
        const petInfo pet = devserver::makePet(call, kFirstPetId + made % 100, 1 + made % kTopQuality);
        call.player.pets[pet.id] = pet;
    }
}

/// A screen that lists what a player hoards.
struct Hoard {
    std::string_view heading;
    Int many;
    void (*fill)(devserver::Call&, Int count);
    Tab tab;
    std::string_view list;
    // Things in a row; it converts between rows and the item index that the list scrolls to.
    Int columns;
};

/// The veteran, with so many things.
class Hoarder {
public:
    // Keeps a reference to the hoard, which must outlive this object. 2,000 pieces in two columns
    // give row 250, which starts at item 500; 20 pieces give row 2, at item 4.
    Hoarder(const Hoard& hoard, Int count) : hoard_(hoard), middleRow_(count / 4 / hoard.columns) {
        backend_.server->act(devserver::kVeteranId, [&](devserver::Call& call) { hoard.fill(call, count); });
        rig_.player().logIn(test::Account::Veteran);
    }

    /// Each opening builds the window anew. No time passes, so the battle stays out of the figure.
    void open() {
        // Leaves the list's tab first, so that the next line has a window to open. Both switches
        // are in the figure.
        rig_.app().g_WndMgr->touchMainBtn2(Tab::battle);
        rig_.app().g_WndMgr->touchMainBtn2(hoard_.tab);
        rig_.step(0);
    }

    /// Moves by one row, to and fro, so that each step draws as many cells.
    void scroll() {
        // Looks in the current window, so open must have run last; measure keeps to that order.
        auto& list = rig_.app().g_WndMgr->getCurWnd()->child<ui::List>(hoard_.list);
        list.scrollTo((middleRow_ + step_++ % 2) * hoard_.columns);
        rig_.step(0);
    }

private:
    const Hoard& hoard_;
    Int middleRow_;
    test::Rig rig_;
    // Needs the rig, so it is declared after it; both exist before the constructor's body uses the
    // server.
    test::Backend backend_{rig_};
    Int step_ = 0;
};

void measure(const Hoard& hoard) {
    Hoarder full(hoard, hoard.many), light(hoard, 20);
    const Comparison opening = compare([&] { full.open(); }, [&] { light.open(); });
    const Comparison scrolling = compare([&] { full.scroll(); }, [&] { light.scroll(); });

    heading(hoard.heading);
    atMost("time to open", opening.ratio(), 3, "times");
    note("opening the full one", opening.ours * 1000, "ms");
    atMost("time to scroll by a row", scrolling.ratio(), 1.2, "times");
}

}  // namespace
}  // namespace lair::bench

int main() {
    using namespace lair::bench;
    measure({"A bag of 2,000 pieces against one of 20", 2000, fillBag, lair::Tab::bag, "euqPanle.bagListEuq", 2});
    measure({"A list of 500 pets against one of 20", 500, fillKennel, lair::Tab::pets, "petList", 1});
}
