// Area: dungeon
#include "BattleTest.h"

namespace lair::test {
namespace {

using BattleMath = BattleTest;
using testing::ElementsAre;

TEST_F(BattleMath, EnemiesGrowWithTheFloor) {
    // The two rows for floor 10 show what a leader multiplies there: attack 47 to 94, defence 19
    // to 38 and hit points 560 to 3360. Between floors 599 and 600 the leader's attack factor goes
    // from 10 to 11 and the kills needed from 124 to 125.
    const struct {
        Int floor, kills;
        bool leader;
        Int attack, defence, hitPoints;
        double crit, accuracy;
    } cases[] = {{1, 1, false, 2, 1, 20, 0.5, 70.1},
                 {2, 2, true, 14, 6, 360, 4, 140.4},
                 {10, 7, false, 47, 19, 560, 5, 71},
                 {10, 7, true, 94, 38, 3360, 20, 142},
                 {599, 124, true, Int{2992} * 10, 2394, Int{388122} * 50, 1198, 259.8},
                 {600, 125, true, Int{2997} * 11, 2398, Int{389370} * 50, 1200, 260}};
    const batMath& math = *app().g_batMath;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.floor);
        setFloor(each.floor);
        EXPECT_EQ(math.mathFbBatKillMaxNum(), each.kills);
        EXPECT_EQ(math.mathFbBatEnemyDps(each.leader), each.attack);
        EXPECT_EQ(math.mathFbBatEnemyDef(each.leader), each.defence);
        EXPECT_EQ(math.mathFbBatEnemyHp(each.leader), each.hitPoints);
        EXPECT_DOUBLE_EQ(math.mathFbBatEnemyBJ(each.leader), each.crit);
        EXPECT_DOUBLE_EQ(math.mathFbBatEnemyJZ(each.leader), each.accuracy);
    }
}

TEST(Damage, HasAFloorAddsElementsAndStaysExactWhenLong) {
    batUnitInfo attacker, defender;
    defender.defWL = defender.defMf = 500;
    // Defence exceeds the attack, so a tenth of the attack gets through: 129 gives 12. A physical
    // hit does at least 1, while a magic hit of 9 may come to 0.
    EXPECT_EQ(batMath::mathHurtWl(attacker, defender, 129).text(), "12");
    EXPECT_EQ(batMath::mathHurtWl(attacker, defender, 9).text(), "1");
    EXPECT_EQ(batMath::mathHurtMF(attacker, defender, 9).text(), "0");
    EXPECT_EQ(batMath::mathHurtWl(attacker, defender, "100000000000000000501").text(), "100000000000000000001");

    attacker.attHurt = {10, 10, 0, 5};
    defender.attHurtDef = {3, 40, 7, 0};
    // 600 less 500 leaves 100. The elements are settled one by one and do not fall below zero: 7,
    // 0, 0 and 5 add the other 12.
    EXPECT_EQ(batMath::mathHurtMF(attacker, defender, 600).text(), "112");

    // Half as much again is 10.5, and the fraction is dropped.
    EXPECT_EQ(combat::mathHurtBaoji(attacker, 7).text(), "10");
    EXPECT_EQ(combat::mathHurtBaoji(attacker, "100000000000000000001").text(), "150000000000000000001");
    attacker.baojiHurt = 80;
    // At 80 percent the hit would shrink to 5.6, but a critical hit is never weaker than the plain
    // 7.
    EXPECT_EQ(combat::mathHurtBaoji(attacker, 7).text(), "7");
}

TEST_F(BattleMath, OnlyARaidersDodgeIsCapped) {
    const auto dodges = [&](double accuracy, double dodge, Int defender) {
        Int count = 0;
        for (Int hit = 0; hit < 2000; ++hit) count += app().g_batMath->mathDuoshan(accuracy, dodge, defender);
        return count;
    };
    // 1200 of 2000 is the raider's cap of 60 percent. The same figures let the leader dodge every
    // time.
    EXPECT_NEAR(dodges(0, 50, kRaider), 1200, 80);
    EXPECT_EQ(dodges(0, 50, kLeader), 2000);
    EXPECT_EQ(dodges(0, 0, kRole), 0);
}

// Pet 3 is dead and must not turn up in a draw. With threats of 50, 25 and 25 the role comes first
// in half of the 1200 draws; with no threat at all the three share them evenly, 400 each.
TEST_F(BattleMath, ThreatDrawsNeverRepeatAndSkipTheDead) {
    for (const Int slot : {1, 2, 3}) deploy(slot);
    startStill(1);
    kill(3);
    const auto timesFirst = [&](Int id) {
        Int count = 0;
        for (Int draw = 0; draw < 1200; ++draw) {
            const Targets two = battle().getAttckObjFriend(2);
            EXPECT_TRUE(two.size() == 2 && two[0] != two[1] && two[0] != 3 && two[1] != 3);
            count += two[0] == id;
        }
        return count;
    };
    unit(kRole).chouhen = 50;
    unit(1).chouhen = unit(2).chouhen = 25;
    EXPECT_NEAR(timesFirst(kRole), 600, 60);

    unit(kRole).chouhen = unit(1).chouhen = unit(2).chouhen = 0;
    EXPECT_NEAR(timesFirst(2), 400, 60);
    // Asking for more than there are yields everyone alive once, in unit order.
    EXPECT_THAT(battle().getAttckObjFriend(5), ElementsAre(kRole, 1, 2));
}

// Five hits of 100 make 500, and 500 * 8.57 gives 4285. Each hit counts in full although a raider
// has just 20 hit points. Five kills at 8 coins make 40, which becomes 342.
TEST_F(BattleMath, AWavesTallyBecomesFiguresPerMinute) {
    startStill(1);
    fire(140);
    for (const Int id : enemies()) battle().hurtContorl(id, 100);
    // The wave is already dead; this firing lets the battle notice it and work out the figures.
    fire();

    // Seven seconds make a factor of 8.57.
    EXPECT_EQ(counters().dpsMath.text(), "4285");
    EXPECT_EQ(counters().resMath.text(), "342");
}

}  // namespace
}  // namespace lair::test
