#pragma once

#include <vector>

#include "platform/core/Int.h"

namespace lair {
class Random;
struct batUnitInfo;
}  // namespace lair

/// Where raiders appear and how they walk in. This is a rule and no mere picture: a raider attacks only once it has
/// arrived.
namespace lair::RaiderPath {

struct Point {
    Int x;
    Int y;
};

/// One point for each raider of a wave. A leader's wave leaves the middle free. Every point is equally likely for
/// every raider, but they keep even steps from the first, so that a wave spreads over the field.
std::vector<Point> spawnPoints(Random& random, Int raiders, bool leaderWave);
/// Puts a raider near its spawn point and gives it somewhere to go.
void begin(batUnitInfo& raider, Point spawn, Random& random);
/// False once there is nowhere left to go.
bool step(batUnitInfo& raider);

}  // namespace lair::RaiderPath
