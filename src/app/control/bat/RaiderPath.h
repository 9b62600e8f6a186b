#pragma once

namespace lair {
class Random;
struct batUnitInfo;
}  // namespace lair

/// Where raiders appear and how they walk in. This is a rule and no mere picture: a raider attacks only once it has
/// arrived.
namespace lair::RaiderPath {

/// Puts a raider near a spawn point and gives it somewhere to go. A leader's wave leaves the middle free.
void begin(batUnitInfo& raider, Random& random, bool leaderWave);
/// False once there is nowhere left to go.
bool step(batUnitInfo& raider);

}  // namespace lair::RaiderPath
