// Area: dungeon
#include "app/control/bat/RaiderPath.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace lair {
namespace {

// The fixed seed makes the 1000 points per kind of wave repeatable. A set drops equal x values, so
// a size of 5 means five different places.
TEST(RaiderPath, EveryWaveReachesBothFlanksAndALeadersLeavesTheMiddleFree) {
    Random random(7);
    for (const bool leaderWave : {false, true}) {
        std::set<Int> used;
        for (int wave = 0; wave < 200; ++wave) {
            std::set<Int> places;
            for (const auto point : RaiderPath::spawnPoints(random, 5, leaderWave)) places.insert(point.x);
            ASSERT_EQ(places.size(), 5U);
            EXPECT_LT(*places.begin(), 200);
            EXPECT_GT(*places.rbegin(), 490);
            // merge moves entries out of places, so the checks on this wave have to come first.
            used.merge(places);
        }
        EXPECT_EQ(used.size(), leaderWave ? 18U : 27U);
    }
}

}  // namespace
}  // namespace lair
