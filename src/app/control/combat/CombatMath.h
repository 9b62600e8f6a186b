#pragma once

#include "app/control/combat/batUnitInfo.h"

namespace lair {
class Random;
}

/// The arithmetic that the dungeon battle and the island duel have in common.
namespace lair::combat {

/// Every chance is a draw from 1 to this.
inline constexpr Int kChanceScale = 10000;

/// Rolls a chance that is given in parts of `kChanceScale`.
bool roll(Random& random, double chance);
inline bool mathRandomOpen(Random& random, double percent) {
    return roll(random, percent * 100);
}
/// The defender's crit rating works as a resistance.
inline bool rollCrit(Random& random, double attackerCrit, double defenderCrit) {
    return mathRandomOpen(random, attackerCrit - defenderCrit);
}
/// From 0 to 1, before a battle's own bonus and cap.
double dodgeShare(double accuracy, double dodge);

/// Keeps `count` of the candidates, drawn evenly.
Targets drawEvenly(Random& random, Targets candidates, Int count);

/// What the attacker's four elements add against the defender's resistances.
double mathHurtAtt(const batUnitInfo& attacker, const batUnitInfo& defender);
BigNum mathHurtBaoji(const batUnitInfo& attacker, const BigNum& damage);
/// The attack less the defence, but no less than `least`, plus the elements.
BigNum damage(const BigNum& attack, const BigNum& defence, const BigNum& least, double elements);
/// Rounded down.
BigNum tenthOf(const BigNum& amount);

/// How many tenths of its hit points a unit has lost, from 0 to 9.
Int mathHpRolePro(const batUnitInfo& unit);

}  // namespace lair::combat
