/*
 * Supplies the duel's choice of targets, its rolls and its damage figures. It reads units from
 * batTbMsgPK and race bonuses from batRoleSkillContorlPK but changes no unit; batContorlPK applies
 * what comes back. The rolls draw on the shared rulesRandom, so adding, dropping or reordering one
 * shifts the results of those after it.
 */
#include "app/control/batPk/batMathPK.h"

#include <algorithm>

#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"

namespace lair {

namespace {

constexpr double kBestDodgeChance = 9000;

BigNum nineTenthsOf(const BigNum& amount) {
    return combat::tenthOf(byBigInt(amount, 9));
}

}  // namespace

Targets batMathPK::mathFbBatRoleObj(Int count, duel::Side attacker) const {
    return combat::drawEvenly(app.rulesRandom, app.g_batTbMsgPK->living(duel::facing(attacker)), count);
}

Targets batMathPK::mathFbBatRoleObj2(Int count, duel::Side attacker) const {
    Targets targets = app.g_batTbMsgPK->living(duel::facing(attacker));
    std::ranges::sort(targets, std::greater{},
                      [this](Int id) { return std::pair(app.g_batTbMsgPK->getBatInfo(id)->chouhen, id); });
    // With 3 living units a count of 5 gives 3, and a negative count gives none.
    targets.resize(std::clamp<Int>(count, 0, std::ssize(targets)));
    return targets;
}

bool batMathPK::mathDuoshan(double accuracy, double dodge, Int defender) const {
    if (accuracy == 0 && dodge == 0) return false;
    const double chance = combat::kChanceScale * combat::dodgeShare(accuracy, dodge) +
                          app.g_batRoleSkillContorlPK->races.isZhongZhuSkillYS(defender);
    // The cap comes after the beast's bonus: 7500 plus 2000 is held at 9000.
    return combat::roll(app.rulesRandom, std::min(chance, kBestDodgeChance));
}

bool batMathPK::mathBaoji(double attackerCrit, double defenderCrit, Int defender) const {
    // The dragon's roll goes first, and its success rules out a crit without rolling for one.
    if (app.g_batRoleSkillContorlPK->races.isZhongZhuSkillFlong(defender)) return false;
    return combat::rollCrit(app.rulesRandom, attackerCrit, defenderCrit);
}

BigNum batMathPK::mathHurtWl(const batUnitInfo& attacker, const batUnitInfo& defender) {
    // A defWL of 200 makes the least damage 180, and a defWL of 0 makes it 1.
    const BigNum least = nineTenthsOf(defender.defWL);
    return combat::damage(attacker.dpsWl, defender.defWL, MaxBigInt(least, 1) ? least : BigNum(1),
                          combat::mathHurtAtt(attacker, defender));
}

BigNum batMathPK::mathHurtMF(const batUnitInfo& attacker, const batUnitInfo& defender, const BigNum& attack) {
    // An attack of 500 on a defMf of 200 is reckoned against 180, with 50 as the least.
    return combat::damage(attack, nineTenthsOf(defender.defMf), combat::tenthOf(attack),
                          combat::mathHurtAtt(attacker, defender));
}

}  // namespace lair
