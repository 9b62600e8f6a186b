#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/core/Int.h"

namespace lair {

/// The rows of `att_D` that skills put on a unit. Stun, freeze, silence and disarm block; the others are icons only.
namespace EffectId {
inline constexpr Int stun = 70;
inline constexpr Int freeze = 71;
inline constexpr Int poison = 72;
inline constexpr Int defenceDown = 75;
inline constexpr Int control = 77;
inline constexpr Int silence = 78;
inline constexpr Int disarm = 79;
inline constexpr Int speedUp = 90;
inline constexpr Int attackUp = 91;
inline constexpr Int critUp = 94;
inline constexpr Int invincible = 95;
inline constexpr Int defenceUp = 96;
inline constexpr Int dodgeUp = 97;

/// Only these can be resisted.
constexpr bool isHarmful(Int effect) {
    return effect >= 70 && effect <= 89;
}
}  // namespace EffectId

/// The effects on one unit, one for each effect and caster, in the order of their keys. Time is whatever the battle
/// counts down: seconds in the dungeon, the unit's own actions in the duel.
class EffectStore {
public:
    struct Entry {
        Int key = 0;     ///< effect × key factor + caster
        Int effect = 0;  ///< an `EffectId`
        double value = 0;
        std::optional<double> nTime;  ///< What is left; absent for an effect that stays.
        Int toRole = 0;               ///< the caster
        std::optional<double> maxTime;

        /// One that has run out exactly stays in the store until the next count-down.
        bool active() const { return nTime != 0.0; }
    };

    /// Key factors: each lies above the ids of its battle's casters.
    static constexpr Int kDungeonKeys = 1000;
    static constexpr Int kDuelKeys = 10000;

    explicit EffectStore(Int keyFactor = kDungeonKeys) : keyFactor_(keyFactor) {}

    // These three tell whether the unit's effect list has to be drawn again.

    bool put(Int effect, double value, std::optional<double> duration, Int caster);
    bool countDown(double step);
    /// Gives every running effect its full duration again.
    bool renew();

    /// The first active entry of one of these effects, or null.
    const Entry* find(std::initializer_list<Int> effects) const;

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Int keyFactor_;
    std::vector<Entry> entries_;
};

}  // namespace lair
