// Area: player
#include "player/Wire.h"

#include <gmock/gmock.h>

#include "proto/collectInfo.h"
#include "proto/islandInfo.h"
#include "proto/petInfo.h"

namespace lair {
namespace {

using ::testing::ElementsAre;

// A record without a field must not read as zero where the rules need another value: an empty
// islandInfo gives 100, an empty collectInfo level 1.
TEST(Wire, AbsentFieldsTakeTheValuesThatTheRulesExpect) {
    EXPECT_EQ(fromWire(proto::islandInfo{}).resMaxTimeRation, 100);
    EXPECT_EQ(fromWire(proto::collectInfo{}).lev, 1);
    // A zero that was sent stays zero and is not mistaken for an absent field.
    EXPECT_EQ(fromWire(proto::collectInfo{.nExp = 0}).nExp, 0);
    // Reading at kPetSkillSlots itself reaches the last slot, since slots count from 1.
    EXPECT_EQ(fromWire(proto::petInfo{}).skillMsg[kPetSkillSlots], 0);
}

TEST(Wire, OutdatedPetSkillsBecomeTheFirstAndEmptySlotsKeepTheirPlace) {
    // The empty middle entry must stay in between as 0; if it were dropped, 87000203 would move
    // from the third slot to the second.
    const proto::petInfo sent{.skillMsg{{{.value1 = 87000005}, {}, {.value1 = 87000203}}}};
    EXPECT_THAT(fromWire(sent).skillMsg.entries(), ElementsAre(kFirstPetSkillId, 0, 87000203));
}

TEST(Wire, NestedRecordsSurviveTheRoundTrip) {
    const islandInfo island{.id = 100001, .tbUserMsg{.nickName = "岛主", .maxMap{12}}, .tbYifu{9, 4}};
    // The trip goes through the encoded bytes, so it covers both conversions as well as the
    // encoder and the decoder.
    const islandInfo back = fromWire(proto::decoded<proto::islandInfo>(encode(toWire(island))));
    EXPECT_EQ(back.tbUserMsg.nickName, "岛主");
    EXPECT_EQ(back.tbUserMsg.maxMap[1], 12);
    EXPECT_EQ(back.tbYifu, island.tbYifu);
}

}  // namespace
}  // namespace lair
