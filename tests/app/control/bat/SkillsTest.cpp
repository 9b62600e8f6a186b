// Area: dungeon
#include "BattleTest.h"
#include "app/common/cfgMsg.h"
#include "app/control/bat/batBOSSSkillContorl.h"
#include "app/control/bat/batPetSkillContorl.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "support/SampleTables.h"

namespace lair::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Every skill is certain and aims at one unit. Its amount is twice the caster's attack plus 5.
constexpr const char* kPlainSkills = R"(
    UPDATE roleSkill_D SET isRandom = 0, attckNum = 1, costMp = 10, costMpAdd = 0, value1 = 40, value2 = 200,
                           value3 = 5, addValue1 = 0, addValue2 = 0, addValue3 = 0;
    UPDATE roleSkill_D SET costMp = 0 WHERE key >= 95000122;
    UPDATE petSkill_D SET isRandom = 0, baseValue2 = 200, baseValue3 = 5, addVa2 = 0, addVa3 = 0;
    UPDATE enemySkill_D SET isRandom = 0, attckNum = 1, value = 200;)";

// What one skill should leave on its target: the hit points lost out of 1000, and the effect ids
// in the order in which bufMsg yields them.
struct Outcome {
    Int skill;
    Int damage;
    std::vector<Int> effects;
};

class DungeonSkills : public BattleTest {
protected:
    // Even a test that teaches nothing itself gets the plain skill tables this way.
    DungeonSkills() { teachRole(RoleSkillId::strike1); }

    void teachRole(Int skillId) {
        const std::string role = "UPDATE role_D SET skill1 = " + std::to_string(skillId);
        // Just the cfg::Tables part of g_cfgMsg is assigned, so the object stays where it is and
        // pointers to it remain good.
        static_cast<cfg::Tables&>(*app().g_cfgMsg) = sampleTablesAfter(kPlainSkills + role);
        records().skillLevels[1] = 1;
    }

    /// Leaves one enemy, the leader, and gives everybody 1000 hit points, an attack of 50 and no defence.
    void faceLeader() {
        // The escort is killed first so that a skill with one target has nobody but the leader to
        // hit. Round figures make results easy to trace: an attack of 50 at 200 percent plus 5
        // takes 105 from 1000 when there is no defence.
        startStill(10, true);
        for (const Int id : enemies()) {
            if (id != kLeader) kill(id);
        }
        Targets fighters = battle().getAttckObjFriend(kAllTargets);
        fighters.push_back(kLeader);
        for (const Int id : fighters) {
            batUnitInfo& each = unit(id);
            each.hp = each.maxHp = 1000;
            // 25 mana pays for two casts at 10 each and leaves 5, too little for a third. Without
            // regeneration that sum stays exact.
            each.mp = each.maxMp = 25;
            each.addMpOne = each.addHpOne = 0;
            each.dpsMf = 50;
            each.defMf = 0;
            // Cooldowns can outlast a restart, so they are cleared here for tests that call this
            // in a loop.
            each.coolTimeSkill.clear();
        }
    }

    // Relies on the 1000 hit points that faceLeader() hands out.
    Int damageTo(Int id) { return 1000 - static_cast<Int>(unit(id).hp.toDouble()); }
    std::vector<Int> effectsOn(Int id) {
        std::vector<Int> effects;
        for (const auto& entry : unit(id).bufMsg) effects.push_back(entry.effect);
        return effects;
    }
    void expect(const Outcome& outcome, Int target) {
        EXPECT_EQ(damageTo(target), outcome.damage) << "skill " << outcome.skill;
        EXPECT_THAT(effectsOn(target), ElementsAreArray(outcome.effects)) << "skill " << outcome.skill;
    }

    batRoleSkillContorl& roleSkills() { return *app().g_batRoleSkillContorl; }
    // True means that the skill code has taken the turn, which is not the same as a cast: a
    // silenced role also gets true, yet spends no mana.
    bool roleActs() { return roleSkills().showSkillFactory(openSkillMsg::openSkill, kRole); }
    bool petActs(Int slot) { return app().g_batPetSkillContorl->showSkillFactory(openSkillMsg::openSkill, slot); }
    bool leaderActs() { return app().g_batBOSSSkillContorl->showSkillFactory(openSkillMsg::openSkill, kLeader); }
};

// The third argument of put() is the time left and the last one the caster. A second stun by
// caster 1100 finds an entry in place and answers false.
TEST(Effects, AreKeptByCasterAndLingerForOneCountDown) {
    EffectStore effects(EffectStore::kDuelKeys);
    EXPECT_TRUE(effects.put(EffectId::stun, 1, 5, 1100));
    EXPECT_FALSE(effects.put(EffectId::stun, 2, 1, 1100));
    EXPECT_TRUE(effects.put(EffectId::freeze, 0, 1.5, 100)) << "its key differs from the stun's";
    EXPECT_TRUE(effects.put(EffectId::attackUp, 0, std::nullopt, 100));

    EXPECT_FALSE(effects.countDown(1));
    EXPECT_FALSE(effects.find({EffectId::stun}));
    EXPECT_TRUE(effects.renew());
    EXPECT_TRUE(effects.countDown(2));
    // The freeze is still found at -0.5 and is gone after the next count. What then remains is
    // attackUp, which was put without a time.
    EXPECT_EQ(effects.find({EffectId::stun, EffectId::freeze})->nTime, -0.5);
    EXPECT_TRUE(effects.countDown(1));
    EXPECT_EQ(std::distance(effects.begin(), effects.end()), 1);
}

// Damage of 105 is 50 * 200 / 100 + 5, and 0 marks skills that just place an effect. Both the
// table and the units are renewed per round, so no effect or spent mana reaches the next one.
TEST_F(DungeonSkills, EachRoleSkillDoesItsWork) {
    using namespace RoleSkillId;
    for (const Outcome& outcome : std::vector<Outcome>{{disarm, 0, {79}},
                                                       {silence, 0, {78}},
                                                       {freeze, 105, {71}},
                                                       {sunder, 105, {75}},
                                                       {rally, 0, {91, 94}},
                                                       {strike3, 105, {}},
                                                       {invincible, 0, {91, 95}},
                                                       {control, 0, {77}}}) {
        teachRole(outcome.skill);
        faceLeader();
        EXPECT_TRUE(roleActs());
        // These two skills work on the caster, so their effects are looked for on the role.
        expect(outcome, outcome.skill == rally || outcome.skill == invincible ? kRole : kLeader);
    }
}

// The second call fails because the skill just used is cooling down. faceLeader() clears that
// again before the next skill is tried.
TEST_F(DungeonSkills, EachPetSkillDoesItsWorkAndThenCoolsDown) {
    for (const Outcome& outcome :
         std::vector<Outcome>{{8, 105, {}}, {11, 105, {75}}, {12, 105, {}}, {14, 0, {72}}, {15, 105, {70}}}) {
        deploy(1, {0, petSkillId(outcome.skill, 2)});
        faceLeader();
        EXPECT_TRUE(petActs(1));
        EXPECT_FALSE(petActs(1));
        expect(outcome, kLeader);
    }
}

// The answer tells whether the skill took the place of the attack, not whether it worked: skill 9
// answers false and still deals 100 and freezes. Enemy skills add no flat amount, so 50 at 200
// percent makes 100.
TEST_F(DungeonSkills, OnlyTheLeadersFirstSixSkillsReplaceItsAttack) {
    for (const Outcome& outcome : std::vector<Outcome>{{1, 100, {}},
                                                       {2, 100, {75}},
                                                       {5, 0, {72}},
                                                       {6, 100, {70}},
                                                       {7, 0, {79}},
                                                       {8, 0, {78}},
                                                       {9, 100, {71}},
                                                       {10, 100, {75}},
                                                       {13, 100, {}},
                                                       {14, 0, {77}},
                                                       {16, 0, {}}}) {
        faceLeader();
        // This has to follow faceLeader(), since starting a leader wave chooses a skill of its
        // own.
        app().g_batTbMsg->getFbEnemyBossBaseMsg().BOSSSkill = outcome.skill;
        EXPECT_EQ(leaderActs(), outcome.skill <= 6);
        expect(outcome, kRole);
    }
}

// Mana tells casts and refusals apart here. It goes 25, 15, 5 over the two real casts, with a
// refusal for the cooldown between them and one for lack of mana after them.
TEST_F(DungeonSkills, ARoleSkillNeedsAVoiceItsCooldownAndMana) {
    faceLeader();
    // The silence lasts a tenth of a second, so the one second passed below is enough to end it.
    roleSkills().toBojBuf(kRole, EffectId::silence, 0, 0.1, kLeader);
    EXPECT_TRUE(roleActs());
    EXPECT_EQ(unit(kRole).mp, 25);

    pass(1);
    EXPECT_TRUE(roleActs());
    EXPECT_FALSE(roleActs());
    pass(2);
    EXPECT_TRUE(roleActs());
    pass(2);
    EXPECT_FALSE(roleActs());
    EXPECT_TRUE(view.lacksMana);

    unit(kRole).mp = 15;
    EXPECT_FALSE(roleActs()) << "the refusal started the cooldown";
    // The last argument casts regardless of mana, which takes 15 to 5 and then to -5. With the two
    // casts above that makes four hits, 420 in all.
    for (Int cast = 0; cast < 2; ++cast) roleSkills().skillFactory(RoleSkillId::strike1, kRole, {}, true);
    EXPECT_EQ(unit(kRole).mp, -5);
    EXPECT_EQ(damageTo(kLeader), 4 * 105);
}

TEST_F(DungeonSkills, OnlyHarmfulEffectsAreResisted) {
    faceLeader();
    // At 100 the stun is certain to be resisted, while the helpful speedUp still gets through.
    unit(kRole).kangyun = 100;
    for (const Int effect : {EffectId::stun, EffectId::speedUp}) roleSkills().toBojBuf(kRole, effect, 0, 1, kLeader);
    EXPECT_THAT(effectsOn(kRole), ElementsAre(EffectId::speedUp));
}

// Nine tenths of 1000 is 900, and the limit itself does not count as below: 900 wakes nothing, 899
// does. Going back to 1000 shows that healing does not take the effect away.
TEST_F(DungeonSkills, APassiveWakesBelowNineTenthsAndStays) {
    teachRole(RoleSkillId::firstPassive + 1);
    faceLeader();
    const auto effectsAt = [&](Int hitPoints) {
        unit(kRole).hp = hitPoints;
        roleSkills().showSkillFactory(openSkillMsg::attackFront, kRole);
        fire(3);
        return effectsOn(kRole);
    };
    EXPECT_THAT(effectsAt(900), IsEmpty());
    EXPECT_THAT(effectsAt(899), ElementsAre(EffectId::defenceUp));
    EXPECT_THAT(effectsAt(1000), ElementsAre(EffectId::defenceUp));
}

TEST_F(DungeonSkills, PetsHealTheMostWoundedAndReviveWhileTheyHaveTheStrength) {
    deploy(1, {petSkillId(PetSkillKind::heal, 1), petSkillId(PetSkillKind::revive, 1)});
    deploy(2);
    faceLeader();
    // The role lacks 300 hit points and pet 2 lacks 600, so the heal of 105 goes to pet 2 and
    // lifts it from 400 to 505.
    unit(kRole).hp = 700;
    unit(2).hp = 400;
    EXPECT_TRUE(petActs(1));
    EXPECT_EQ(unit(2).hp.text(), "505");

    view.revived.clear();
    // With 300 of its 1000 hit points the reviver still does its work; with 299, further down, it
    // no longer does.
    unit(1).hp = 300;
    kill(2);
    EXPECT_EQ(unit(2).hp.text(), "200");
    EXPECT_THAT(view.revived, ElementsAre(2));

    pass(3);
    unit(1).hp = 299;
    kill(2);
    EXPECT_TRUE(unit(2).dead());
}

// Counts in how many of 100 trials a second hit lands within four firings. Chance decides, so
// about 30 are expected, and the margin of 13 is nearly three standard deviations. With a restart
// in between the count must be exactly 0.
TEST_F(DungeonSkills, AFlurryFollowsUpUnlessItsCasterHasLeft) {
    constexpr Int kFlurry = 15;
    const auto followUps = [&](bool restart) {
        Int count = 0;
        for (Int trial = 0; trial < 100; ++trial) {
            faceLeader();
            app().g_batTbMsg->getFbEnemyBossBaseMsg().BOSSSkill = kFlurry;
            leaderActs();
            if (restart) startStill(10);
            // Read after the skill and the restart, so neither the first hit nor refilled hit
            // points count as a follow-up.
            const BigNum before = unit(kRole).hp;
            fire(4);
            count += unit(kRole).hp != before;
            kill(kLeader);
            battle().pause();
            fire(4);
        }
        return count;
    };
    EXPECT_NEAR(followUps(false), 30, 13);
    EXPECT_EQ(followUps(true), 0);
}

}  // namespace
}  // namespace lair::test
