#pragma once

#include "app/control/Rules.h"
#include "app/control/batPk/DuelSides.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

/// Where the island duel reckons differently from the dungeon: targets, dodges, crits and the least damage.
class batMathPK {
public:
    explicit batMathPK(const Rules& context) : app(context) {}

    /// So many living units of the side that faces the attacker's, drawn evenly.
    Targets mathFbBatRoleObj(Int count, duel::Side attacker) const;
    /// The same by threat, highest first. Of equals the higher id comes first.
    Targets mathFbBatRoleObj2(Int count, duel::Side attacker) const;

    bool mathDuoshan(double accuracy, double dodge, Int defender) const;
    bool mathBaoji(double attackerCrit, double defenderCrit, Int defender) const;

    /// Never less than nine tenths of the defender's own defence, so that armour alone cannot stall a duel.
    static BigNum mathHurtWl(const batUnitInfo& attacker, const batUnitInfo& defender);
    /// Magic defence counts nine tenths.
    static BigNum mathHurtMF(const batUnitInfo& attacker, const batUnitInfo& defender, const BigNum& attack);

private:
    const Rules& app;
};

}  // namespace lair
