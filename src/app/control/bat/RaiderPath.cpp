#include "app/control/bat/RaiderPath.h"

#include <algorithm>

#include "app/control/combat/batUnitInfo.h"
#include "platform/core/Random.h"

namespace lair::RaiderPath {

namespace {

struct Point {
    Int x;
    Int y;
};

constexpr Point kSpawnPoints[] = {
    // The flanks.
    {50, 582},
    {52, 620},
    {40, 691},
    {81, 656},
    {79, 552},
    {660, 532},
    {610, 691},
    {653, 638},
    {630, 577},
    {619, 566},
    {578, 588},
    {598, 621},
    {648, 642},
    {499, 666},
    {526, 585},
    {198, 663},
    {143, 635},
    {172, 607},
    // The middle.
    {471, 580},
    {445, 629},
    {380, 649},
    {418, 595},
    {350, 600},
    {293, 604},
    {321, 632},
    {258, 654},
    {235, 596}};
constexpr Int kFlankPoints = 18;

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

void begin(batUnitInfo& raider, Random& random, bool leaderWave) {
    const Point spawn = kSpawnPoints[random.between(0, (leaderWave ? kFlankPoints : std::ssize(kSpawnPoints)) - 1)];
    raider.x = spawn.x + random.between(-kJitter, kJitter);
    raider.y = spawn.y + random.between(-kJitter, kJitter);

    const bool left = random.between(0, 1) == 0;
    const Int room = left ? spawn.x : kFieldWidth - spawn.x;
    const bool turnsBack = room < kMargin;
    raider.moveOff = left != turnsBack ? -1 : 1;
    raider.moveX = spawn.x + raider.moveOff * random.between(0, turnsBack ? room : kMostDrift);
    raider.moveY = spawn.y + random.between(0, kMostAdvance);
}

bool step(batUnitInfo& raider) {
    const bool advances = raider.y < std::min(raider.moveY, kFrontLine);
    const bool drifts = raider.moveOff > 0 ? raider.x < std::min<double>(raider.moveX, kFieldWidth)
                                           : raider.x > std::max(raider.moveX, 0.0);
    if (advances) raider.y += kAdvancePerStep;
    if (drifts) raider.x += raider.moveOff * kDriftPerStep;
    return advances || drifts;
}

}  // namespace lair::RaiderPath
