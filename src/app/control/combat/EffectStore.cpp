/*
 * Keeps a unit's effects in a vector sorted by key, so a caster who repeats an effect replaces the
 * entry instead of stacking it.
 */
#include "app/control/combat/EffectStore.h"

#include <algorithm>

namespace lair {

bool EffectStore::put(Int effect, double value, std::optional<double> duration, Int caster) {
    const Entry entry{effect * keyFactor_ + caster, effect, value, duration, caster, duration};
    const auto place = std::ranges::lower_bound(entries_, entry.key, {}, &Entry::key);
    if (place != entries_.end() && place->key == entry.key) {
        *place = entry;
        return false;
    }
    entries_.insert(place, entry);
    return true;
}

bool EffectStore::countDown(double step) {
    // Entries that have run out go before the step is taken off: a duration of 2 with step 1 falls
    // to 1, then to 0, and is erased by the third call.
    const auto ended = std::erase_if(entries_, [](const Entry& entry) { return entry.nTime && *entry.nTime <= 0; });
    for (Entry& entry : entries_) {
        if (entry.nTime) *entry.nTime -= step;
    }
    return ended > 0;
}

bool EffectStore::renew() {
    bool renewed = false;
    for (Entry& entry : entries_) {
        // An absent time compares as less than 0.0, so lasting effects are skipped along with
        // those that have run out.
        if (!(entry.nTime > 0.0)) continue;
        entry.nTime = entry.maxTime;
        renewed = true;
    }
    return renewed;
}

const EffectStore::Entry* EffectStore::find(std::initializer_list<Int> effects) const {
    for (const Entry& entry : entries_) {
        if (entry.active() && std::ranges::find(effects, entry.effect) != effects.end()) return &entry;
    }
    return nullptr;
}

}  // namespace lair
