/*
 * Stateless arithmetic on the figures of units; no unit is changed here. Percentages are
 * multiplied in first and the surplus digits cut off afterwards, so long amounts keep their exact
 * digits.
 */
#include "app/control/combat/CombatMath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace lair::combat {

namespace {

/// Drops the last digits of the whole part, which unlike a product with 0.1 or 0.01 is exact at any length.
BigNum withoutDigits(const BigNum& amount, std::size_t digits, double divisor) {
    // An amount that is not plain is cut as text: with two digits dropped, 12345 becomes 123, and
    // one of two digits or fewer becomes the empty number.
    if (amount.isPlain()) return std::floor(amount.toDouble() / divisor);
    const std::string whole = floorBigInt(amount).text();
    return whole.size() > digits ? BigNum(whole.substr(0, whole.size() - digits)) : BigNum();
}

}  // namespace

bool roll(Random& random, double chance) {
    // A chance of 2500 passes on draws 1 to 2500, a quarter of them; 0 or less never passes, 10000
    // or more always does.
    return static_cast<double>(random.between(1, kChanceScale)) <= chance;
}

double dodgeShare(double accuracy, double dodge) {
    const double total = 2 * accuracy + dodge;
    return total == 0 ? 0 : dodge / total;
}

Targets drawEvenly(Random& random, Targets candidates, Int count) {
    const Int available = std::ssize(candidates);
    if (count == kAllTargets || count >= available) return candidates;
    for (Int drawn = 0; drawn < count; ++drawn) {
        // Each step swaps a random one of the undrawn rest into place, so no entry is drawn twice.
        // The order of the candidates is lost.
        std::swap(candidates[drawn], candidates[random.between(drawn, available - 1)]);
    }
    candidates.resize(std::max<Int>(count, 0));
    return candidates;
}

double mathHurtAtt(const batUnitInfo& attacker, const batUnitInfo& defender) {
    double sum = 0;
    for (Int element = 0; element < kElements; ++element) {
        sum += std::max(attacker.attHurt[element] - defender.attHurtDef[element], 0.0);
    }
    return sum;
}

BigNum mathHurtBaoji(const batUnitInfo& attacker, const BigNum& damage) {
    // At 150 percent, 201 becomes 30150 and then 301. The lower bound of 100 keeps a crit from
    // weakening the hit.
    return withoutDigits(byBigInt(damage, std::max(attacker.baojiHurt, 100.0)), 2, 100);
}

BigNum damage(const BigNum& attack, const BigNum& defence, const BigNum& least, double elements) {
    BigNum dealt = subBigInt(attack, defence);
    if (!MaxBigInt(dealt, least)) dealt = least;
    return elements > 0 ? addBigInt(dealt, elements) : dealt;
}

BigNum tenthOf(const BigNum& amount) {
    return withoutDigits(amount, 1, 10);
}

Int mathHpRolePro(const batUnitInfo& unit) {
    constexpr Int kTenths = 10;
    const BigNum tenfold = byBigInt(unit.hp, kTenths);
    // With 65 of 100 hit points, 650 is held against 900, 800, 700 and 600 and first exceeds the
    // last, so 3 tenths are lost.
    Int lost = 0;
    while (lost < kTenths - 1 && !MaxBigInt(tenfold, byBigInt(unit.maxHp, kTenths - 1 - lost))) ++lost;
    return lost;
}

}  // namespace lair::combat
