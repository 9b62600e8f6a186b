/*
 * Chooses where a wave appears and moves each raider to its goal in small fixed steps.
 * `spawnPoints` serves the whole wave; `begin` then writes position, direction and goal into one
 * raider, and `step` reads them back at each call, so `begin` must come first. The goal stays in
 * the raider, and nothing is remembered here between calls.
 */
#include "app/control/bat/RaiderPath.h"

#include <algorithm>

#include "app/control/combat/batUnitInfo.h"
#include "platform/core/Random.h"

namespace lair::RaiderPath {

namespace {

// Spawn points, from left to right.
constexpr Point kLeftFlank[] = {{40, 691}, {50, 582},  {52, 620},  {79, 552},
                                {81, 656}, {143, 635}, {172, 607}, {198, 663}};
constexpr Point kMiddle[] = {{235, 596}, {258, 654}, {293, 604}, {321, 632}, {350, 600},
                             {380, 649}, {418, 595}, {445, 629}, {471, 580}};
constexpr Point kRightFlank[] = {{499, 666}, {526, 585}, {578, 588}, {598, 621}, {610, 691},
                                 {619, 566}, {630, 577}, {648, 642}, {653, 638}, {660, 532}};

constexpr Int kFieldWidth = 710;
constexpr double kFrontLine = 745;
/// Closer to a side than this, a raider never drifts toward it.
constexpr Int kMargin = 100;
constexpr Int kJitter = 15;
constexpr Int kMostDrift = 30;
constexpr Int kMostAdvance = 200;
constexpr double kDriftPerStep = 0.3;
constexpr double kAdvancePerStep = 1.5;

}  // namespace

std::vector<Point> spawnPoints(Random& random, Int raiders, bool leaderWave) {
    std::vector<Point> open(std::begin(kLeftFlank), std::end(kLeftFlank));
    if (!leaderWave) std::ranges::copy(kMiddle, std::back_inserter(open));
    std::ranges::copy(kRightFlank, std::back_inserter(open));

    const Int count = std::ssize(open);
    const Int first = random.between(0, count - 1);
    std::vector<Point> chosen;
    chosen.reserve(static_cast<std::size_t>(std::max<Int>(raiders, 0)));
    // With 27 open points, 5 raiders and `first` 20, the offsets are 0, 5, 10, 16 and 21, which
    // wrap to points 20, 25, 3, 9 and 14. More raiders than points share some; zero or fewer never
    // reach the division.
    for (Int place = 0; place < raiders; ++place) chosen.push_back(open[(first + place * count / raiders) % count]);
    return chosen;
}

void begin(batUnitInfo& raider, Point spawn, Random& random) {
    raider.x = spawn.x + random.between(-kJitter, kJitter);
    raider.y = spawn.y + random.between(-kJitter, kJitter);

    const bool left = random.between(0, 1) == 0;
    // A raider at x = 40 that draws left has room 40, under the margin, so it turns back and
    // drifts 0 to 40 to the right. Had it drawn right, it would drift at most 30.
    const Int room = left ? spawn.x : kFieldWidth - spawn.x;
    const bool turnsBack = room < kMargin;
    raider.moveOff = left != turnsBack ? -1 : 1;
    raider.moveX = spawn.x + raider.moveOff * random.between(0, turnsBack ? room : kMostDrift);
    raider.moveY = spawn.y + random.between(0, kMostAdvance);
}

bool step(batUnitInfo& raider) {
    // Both limits are tested before moving, so a raider may pass one by less than a step. The call
    // that makes the last move still returns true; the next returns false.
    const bool advances = raider.y < std::min(raider.moveY, kFrontLine);
    const bool drifts = raider.moveOff > 0 ? raider.x < std::min<double>(raider.moveX, kFieldWidth)
                                           : raider.x > std::max(raider.moveX, 0.0);
    if (advances) raider.y += kAdvancePerStep;
    if (drifts) raider.x += raider.moveOff * kDriftPerStep;
    return advances || drifts;
}

}  // namespace lair::RaiderPath
