/*
 * Derives coin income, coin prices, treasury figures and the pace of fighting from the player's
 * floor and levels. Income per kill is the base of shop prices, so whatever raises it, talents
 * included, raises those prices too. Stepped factors come from small tables that share one lookup.
 */
#include "player/formulas/Dungeon.h"

#include "player/formulas/Role.h"
#include "player/formulas/Talents.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"

namespace lair::formulas {

namespace {

/// A factor that holds up to and including a floor or level.
struct Step {
    // The table must be sorted by this, since `factorAt` searches it by halves.
    Int last;
    double factor;
};

constexpr Step kShopShares[] = {{100, 0.2}, {200, 0.4}, {400, 0.6}, {600, 0.8}};
constexpr Step kTreasuryPrices[] = {{230, 1000}, {250, 3000}, {280, 5000}, {300, 10000}, {339, 20000}};
constexpr double kTopTreasuryPrice = 25000;

std::optional<double> factorAt(std::span<const Step> steps, Int place) {
    // Finds the first step that ends at or after the place: floor 100 gives 0.2, floor 101 gives
    // 0.4, and floor 601 gives nothing, which leaves the choice to the caller.
    const auto step = std::ranges::lower_bound(steps, place, {}, &Step::last);
    return step == steps.end() ? std::nullopt : std::optional(step->factor);
}

// Up to these floors of the main dungeon everybody is quick, whatever their speed.
constexpr Int kOpeningFloors = 50;
constexpr Int kEarlyFloors = 300;

}  // namespace

Int coinsPerKill(const Subject& who) {
    const Int floor = who.player.floor(kMainDungeon);
    const Int bonus = who.player.addCoinXY.value_or(who.player.value(otherDBMsgID::addCoinXY));
    // The bonus counts up to 10 coins a floor: on floor 50 the base is 400 and the bonus adds 500
    // at most. The talents come on top, outside that limit.
    return floorToInt(8.0 * floor + std::min<double>(bonus, 10.0 * floor) + talentSum(who, Talent::coinsPerRaider));
}

BigNum shopCoins(const Subject& who, double ratio) {
    const double chest = static_cast<double>(coinsPerKill(who)) * 1000 * 3;
    if (const auto share = factorAt(kShopShares, who.player.floor())) return chest * ratio * *share;
    return byBigInt(chest, ratio, true);
}

BigNum treasuryCapacity(Int level) {
    return byBigInt(10000.0 * level * level, 10);
}

BigNum treasuryUpgradeCoins(Int level) {
    // The price jumps where a step ends: level 230 costs 1000 * 230 * 230 = 52,900,000 and level
    // 231 costs 3000 * 231 * 231 = 160,083,000.
    return factorAt(kTreasuryPrices, level).value_or(kTopTreasuryPrice) * level * level;
}

double actionInterval(const Player& player, double speed, Fighter fighter) {
    const double usual = fighter == Fighter::pet ? 0.5 : 0.2;
    const Int floor = player.floor();
    if (player.dungeon() == kMainDungeon && floor <= kEarlyFloors) {
        return fighter == Fighter::role && floor <= kOpeningFloors ? 0.1 : usual;
    }
    // Evolution raises both thresholds, so the same speed is worth less later on. With `slow` at
    // 20, `fast` is 40, and a speed of 30 gives 0.5 seconds.
    const double slow = 6 + maxLevel(player.evolution());
    const double fast = 1.5 * slow + 10;
    if (speed <= slow) return 1;
    // In other dungeons up to floor 300, such a speed goes on to the clamp instead, which gives
    // roles and pets alike 0.2.
    if (speed >= fast && floor > kEarlyFloors) return usual;
    const double interval = 1 - (speed - slow) / (fast - slow);
    // Just above `slow` the interval drops from 1 straight to 0.6, because the clamp cuts off what
    // lies between.
    return std::clamp(std::floor(interval * 100) / 100, 0.2, 0.6);
}

}  // namespace lair::formulas
