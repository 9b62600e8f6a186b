// Area: role
#include "player/formulas/Growth.h"

#include <gtest/gtest.h>

#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"
#include "support/SampleTables.h"

namespace lair::formulas {
namespace {

// Up to floor 100 a fixed limit of 200 levels applies, which is why 150 passes on floor 50
// although 2.5 * 50 is only 125. From 101 the limit is 2.5 times the floor: 252.5 lets 252 through
// and stops 253. Floor 201 brings in a factor of 2 as well, and level 510, which breaks both
// limits, is told about the 2.5.
TEST(Growth, TheLevelMayNotOutrunTheDungeon) {
    const struct {
        Int level;
        Int floor;
        Objection objection;
    } cases[] = {
        {150, 50, {}},
        {201, 100, "副本进度过低，请推图至100"},
        {250, 100, "副本进度过低，请推图至100"},
        {252, 101, {}},
        {253, 101, "无法超过副本进度的2.5倍,请先推图"},
        {420, 200, {}},
        {420, 201, "无法超过副本进度的2倍,请先推图"},
        {510, 201, "无法超过副本进度的2.5倍,请先推图"},
    };
    for (const auto& [level, floor, objection] : cases) {
        Player player;
        player.lists[tbIntegerKEy::fubenMaxLev] = {floor};
        EXPECT_EQ(levelUpObjection(player, level), objection) << level << " on floor " << floor;
    }
}

TEST(Growth, ASkillFollowsTheOneBeforeIt) {
    Player player;
    player.roleTbMsg[RoleAttMsg::zhuansheng] = 5;
    // Skill 2 is refused because skill 1 is one short of 20. Skill 3 is already ahead of skill 2,
    // 25 to 24, while skill 4 is merely level with skill 3 and may go on.
    player.skillLevels = {{1, 19}, {2, 24}, {3, 25}, {4, 25}, {5, 25}};
    const Subject who{player, test::sampleTables()};
    EXPECT_EQ(roleSkillObjection(who, 1), std::nullopt);
    EXPECT_EQ(roleSkillObjection(who, 2), "需要第1层技能达到20级");
    EXPECT_EQ(roleSkillObjection(who, 3), "无法超过上一层的技能等级,\n请先升级上一层技能");
    EXPECT_EQ(roleSkillObjection(who, 4), std::nullopt);
    EXPECT_EQ(roleSkillObjection(who, 6), "6转后开启");
}

TEST(Growth, TheLastRebirthLiftsTheLimitOnRerolls) {
    Player player;
    player.values[otherDBMsgID::tianfReloadNum] = 120;
    player.roleTbMsg[RoleAttMsg::zhuansheng] = 9;
    EXPECT_NE(talentRerollObjection(player), std::nullopt);
    player.roleTbMsg[RoleAttMsg::zhuansheng] = 10;
    EXPECT_EQ(talentRerollObjection(player), std::nullopt);
    // The count left goes below zero instead of stopping there, so it cannot serve as the check
    // for whether a reroll is allowed.
    EXPECT_EQ(talentRerollsLeft(player), -10);
    EXPECT_EQ(talentRerollDiamonds(player), 3000);
}

}  // namespace
}  // namespace lair::formulas
