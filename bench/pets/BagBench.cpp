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

/// The veteran, with so many pieces of equipment in the bag.
class Hoarder {
public:
    explicit Hoarder(Int pieces) {
        backend_.server->act(devserver::kVeteranId, [pieces](devserver::Call& call) {
            std::erase_if(call.player.equipment, [](const auto& entry) { return !entry.second.worn(); });
            const auto kinds = devserver::equipmentFoundOn(call.tables, 1, 100);
            for (Int made = 0; made < pieces; ++made) {
                const Int kind = devserver::pickOne(call.random, kinds);
                const equInfo piece = devserver::makeEquipment(call, kind, 1 + made % kTopQuality, 1 + made % 100);
                call.player.equipment[piece.id] = piece;
            }
        });
        rig_.player().logIn(test::Account::Veteran);
    }

    /// Each opening builds the window anew. No time passes, so the battle stays out of the figure.
    void open() {
        rig_.app().g_WndMgr->touchMainBtn2(Tab::battle);
        rig_.app().g_WndMgr->touchMainBtn2(Tab::bag);
        rig_.step(0);
    }

    /// Moves on by one row of two pieces, to and fro, so that each step draws as many cells.
    void scroll() {
        auto& list = rig_.app().g_WndMgr->getCurWnd()->child<ui::List>("euqPanle.bagListEuq");
        list.scrollTo((list.count() - 29) / 2 + 2 * (step_++ % 2) + 2);
        rig_.step(0);
    }

private:
    test::Rig rig_;
    test::Backend backend_{rig_};
    Int step_ = 0;
};

}  // namespace
}  // namespace lair::bench

int main() {
    using namespace lair::bench;
    Hoarder full(2000), light(20);
    const Comparison opening = compare([&] { full.open(); }, [&] { light.open(); });
    const Comparison scrolling = compare([&] { full.scroll(); }, [&] { light.scroll(); });

    heading("A bag of 2,000 pieces against one of 20");
    atMost("time to open", opening.ratio(), 3, "times");
    note("opening the full one", opening.ours * 1000, "ms");
    atMost("time to scroll by a row", scrolling.ratio(), 1.2, "times");
}
