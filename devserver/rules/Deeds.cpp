/*
 * Keeps a lifetime count for each deed in the call's state and raises Done for each recording.
 */
#include "devserver/rules/Deeds.h"

#include "devserver/core/Call.h"

namespace lair::devserver {
namespace {

struct Tally {
    static constexpr const char* kName = "deeds";

    Keyed<Int> byDeed;
};

}  // namespace

void record(Call& call, Deed deed, Int times, Int quality) {
    if (times <= 0) return;
    // Counted before the event is raised, so a listener that asks timesDone gets the new total.
    call.state<Tally>().byDeed[static_cast<Int>(deed)] += times;
    call.raise(Done{deed, times, quality});
}

Int timesDone(Call& call, Deed deed) {
    return valueIn(call.state<Tally>().byDeed, static_cast<Int>(deed));
}

}  // namespace lair::devserver
