// Area: duel

#include "app/control/batPk/DuelView.h"
#include "app/control/batPk/batContorlPK.h"
#include "app/control/batPk/batMathPK.h"
#include "app/control/batPk/batPetSkillContorlPK.h"
#include "app/control/batPk/batRoleSkillContorlPK.h"
#include "app/control/batPk/batTbMsgPK.h"
#include "public/define/RoleAttMsg.h"
#include "public/define/ServerKeys.h"
#include "support/ClientTest.h"

namespace lair::test {
namespace {

using duel::kOpponentRole;
using duel::kOwnRole;
using ::testing::ElementsAre;

// Rows of `pet_D`. At the first grade of fit their race values are 5, 5 and 15.
constexpr Int kBeast = 86000001;
constexpr Int kHumanoid = 86000002;
constexpr Int kDragon = 86000004;
constexpr Int kRoleWithFlurry = 90000002;

/// Draws nothing, and takes a step only when told to.
struct Stepper final : DuelView {
    // The delay is dropped and the callback is kept, so no time has to pass in a duel test. Arming
    // again replaces the step that was waiting.
    void armStep(double, Callback step) override { pending = std::move(step); }
    void armFollowUp(Int, double, Callback call) override { followUp = std::move(call); }
    // The end of the attack is reported at once but its hit is only stored. The duel therefore
    // moves on to its next step while nobody loses hit points, unless a test calls blow itself.
    void showActor(Int actor, Int, Callback onHit, Callback onEnd) override {
        attackers.push_back(actor);
        blow = std::move(onHit);
        onEnd();
    }
    void showManaShort(Int) override { ++manaShort; }

    Callback pending;
    Callback followUp;
    Callback blow;  ///< of the latest attack
    Targets attackers;
    Int manaShort = 0;
};

/// Two bare roles whose attacks land only when told to. The player's is a ghost whose first skill is a strike.
class DuelTest : public ClientTest {
protected:
    DuelTest() { start(); }

    // Begins a duel and then fills in both roles, in that order, so that the plain test values are
    // the ones that stand. A test may call it again to begin a new duel in the same app.
    void start() {
        app.g_batContorlPK->initGameMsg(view);
        for (const Int role : {kOwnRole, kOpponentRole}) fill(role);
    }
    // Adds the unit if the id is new and otherwise overwrites these fields of the existing one.
    // The reference leads to the stored unit, so callers can go on setting fields on it.
    batUnitInfo& fill(Int id, double speed = 0) {
        batUnitInfo& made = app.g_batTbMsgPK->getBatRoleMsg()[id];
        made.index = id;
        made.hp = made.maxHp = 1'000'000;
        made.attckNum = 1;
        made.speed = speed;
        return made;
    }
    batUnitInfo& unit(Int id) { return *app.g_batTbMsgPK->getBatInfo(id); }
    // The pending step is taken out before it runs, because running it arms the next one in the
    // same member. If none is armed, the empty function throws and the test fails.
    void step(int times) {
        while (times-- > 0) std::exchange(view.pending, {})();
    }
    // Raises the rebirth count of the player's record. Units on the opponent's side gain nothing
    // from it.
    void openRaceSkills() { app.player->roleTbMsg[RoleAttMsg::zhuansheng] = 6; }
    /// In how many percent of its tries something happens.
    static double percentOf(const std::function<bool()>& happens) {
        // Enough tries to keep chance within the tolerances used below. At 30 percent the standard
        // deviation is about 0.7 points, against a tolerance of 2.5; at 5 percent it is about
        // 0.35, against 1.5.
        constexpr int kTries = 4000;
        int times = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) times += happens();
        return 100.0 * times / kTries;
    }

    App& app = rig.loadLayer();
    Stepper view;
};

TEST_F(DuelTest, TheFastestActsFirstAndTheRevivedCatchUp) {
    fill(1001, 5);
    // With speed 9 this pet would lead each round, but it is dead when the duel begins and is
    // passed over.
    fill(11, 9).status = ROLESTATUSS::death;
    step(4);
    app.g_batContorlPK->FuhuoContorl(11, 0);
    step(3);
    // The first three steps are round one, and the fourth opens round two with 1001. The revived
    // pet then acts twice in a row, once for the round it missed and once for the current one,
    // before the player's role gets its turn.
    EXPECT_THAT(view.attackers, ElementsAre(1001, kOwnRole, kOpponentRole, 1001, 11, 11, kOwnRole));
    EXPECT_EQ(app.g_batContorlPK->turn(), 2);
}

TEST_F(DuelTest, AttacksGoByThreatAndThenByTheHigherId) {
    unit(kOpponentRole).chouhen = fill(1003).chouhen = fill(1007).chouhen = 50;
    fill(1001).chouhen = 60;
    // Threat 60 comes first. Three units tie at 50, and only two places are left, so 1003, the
    // lowest id among them, is cut.
    EXPECT_THAT(app.g_batContorlPK->getAttckObjRan2(3, kOwnRole), ElementsAre(1001, kOpponentRole, 1007));
    // Three targets are asked for, but the player's side has a single unit, so the list is shorter
    // than the request.
    EXPECT_THAT(app.g_batContorlPK->getAttckObjRan2(3, 1001), ElementsAre(kOwnRole));
}

TEST_F(DuelTest, ARoleSkillCoolsDownInTurnsEvenWithoutMana) {
    app.player->skillLevels[1] = 1;
    app.player->roleTbMsg[RoleAttMsg::level] = 10;
    unit(kOwnRole).jngl = 100;
    unit(kOwnRole).mp = 0;
    // Two units take turns, so the player's role acts on steps one, three and five. One notice in
    // three turns means that the refused cast started the cooldown too.
    step(6);
    EXPECT_EQ(view.manaShort, 1);

    unit(kOwnRole).mp = 100;
    // The seventh step is the role's fourth turn. The cooldown is over and there is mana now, so
    // the cast goes through and is paid for.
    step(1);
    EXPECT_LT(unit(kOwnRole).mp, 100);
    EXPECT_EQ(std::ranges::count(view.attackers, kOwnRole), 4) << "A role attacks whether or not it casts";

    unit(kOwnRole).mp = 0;
    // Called directly with the last argument true, the skill is cast with no mana left. The cost
    // is still taken, which pushes the mana below zero.
    EXPECT_TRUE(app.g_batRoleSkillContorlPK->skillFactory(RoleSkillId::strike1, kOwnRole, {}, true));
    EXPECT_LT(unit(kOwnRole).mp, 0);
}

TEST_F(DuelTest, ASilencedPetWithAnActiveSkillLosesItsAttack) {
    fill(11, 9).pet.skillMsg = {petSkillId(PetSkillKind::strike1, 1)};
    fill(12, 8);
    for (const Int pet : {11, 12}) app.g_batRoleSkillContorlPK->toBojBuf(pet, EffectId::silence, 0, 1, kOpponentRole);
    // Two steps cover one turn for each pet. The faster one, 11, uses up its turn without an
    // attack, while 12 is silenced as well but has no skill and strikes as usual.
    step(2);
    EXPECT_THAT(view.attackers, ElementsAre(12));
}

TEST_F(DuelTest, BeastsDodgeMoreUpToTheCap) {
    const auto dodges = [&](double accuracy, double dodge, Int defender) {
        return percentOf([&] { return app.g_batMathPK->mathDuoshan(accuracy, dodge, defender); });
    };
    // The same beast stands on both sides, so the last check differs from the others only in whose
    // pet is defending.
    fill(11).cfgID = fill(1001).cfgID = kBeast;
    EXPECT_EQ(dodges(100, 0, 11), 0);
    openRaceSkills();
    EXPECT_NEAR(dodges(100, 0, 11), 5, 1.5);
    EXPECT_NEAR(dodges(100, 300, 11), 65, 2.5);
    EXPECT_NEAR(dodges(0, 900, 11), 90, 2);
    // With neither accuracy nor dodge the result is exactly 0, even though the race skill is open.
    EXPECT_EQ(dodges(0, 0, 11), 0);
    EXPECT_EQ(dodges(100, 0, 1001), 0) << "The opponent has not been reborn";
}

TEST_F(DuelTest, HumanoidsFreezeWhoeverTheyHitOrAreHitByAndFriendsToo) {
    const auto freezes = [&](Int victim, const Callback& contact) {
        return percentOf([&] {
            // Effects from the previous try are removed, otherwise one freeze would be counted in
            // the tries after it.
            unit(victim).bufMsg.clear();
            contact();
            return unit(victim).stunned();
        });
    };
    openRaceSkills();
    fill(11, 9).cfgID = kHumanoid;
    // The huge threat makes the opponent pick the pet, and not the player's role, as its target.
    unit(11).chouhen = 1e6;
    // Speed 8 places the opponent directly after the pet with its 9, so the second step below is
    // the opponent's attack.
    unit(kOpponentRole).speed = 8;
    unit(kOpponentRole).sb = 1e9;
    step(1);
    // This must be a copy, since the next step overwrites view.blow with the opponent's attack.
    const Callback byThePet = view.blow;
    step(1);
    EXPECT_NEAR(freezes(kOpponentRole, byThePet), 5, 1.5) << "Nine in ten of these are dodged";
    EXPECT_NEAR(freezes(kOpponentRole, view.blow), 5, 1.5);
    EXPECT_FALSE(unit(11).stunned());

    // The delivered action does nothing and its target is a friend. A freeze can then come only
    // from the contact itself, not from damage or from a skill.
    const auto helpTheRole = [&] { app.g_batRoleSkillContorlPK->deliver(0, 0, 11, {kOwnRole}, [](Int) {}); };
    EXPECT_NEAR(freezes(kOwnRole, helpTheRole), 5, 1.5);
}

TEST_F(DuelTest, DragonsShrugOffSureCrits) {
    const auto crits = [&] { return percentOf([&] { return app.g_batMathPK->mathBaoji(100, 0, 11); }); };
    fill(11).cfgID = kDragon;
    EXPECT_EQ(crits(), 100);
    openRaceSkills();
    // The dragon's race value of 15 comes off a certain crit: 100 - 15 = 85.
    EXPECT_NEAR(crits(), 85, 2);
}

TEST_F(DuelTest, AFlurryFollowsUpOnlyOnATargetAboveHalfAndWhateverItCosts) {
    app.player->roleBaseInfoTbMsg[tbRoleBaseID::BOSSID] = kRoleWithFlurry;
    app.player->skillLevels[1] = 1;
    app.player->roleTbMsg[RoleAttMsg::level] = 10;
    const auto cast = [&] { app.g_batRoleSkillContorlPK->skillFactory(RoleSkillId::flurry, kOwnRole, {}, true); };
    const auto followUpsAt = [&](Int hitPoints) {
        return percentOf([&] {
            // Cleared before each cast, so that a follow-up left by an earlier try is not counted
            // again.
            view.followUp = {};
            // Each cast wears the target down, so its hit points are put back to make all tries
            // start alike.
            unit(kOpponentRole).hp = hitPoints;
            cast();
            return view.followUp != nullptr;
        });
    };
    // Both amounts are above half of the 1,000,000 maximum before the cast, so these two checks
    // place the effective limit somewhere between 509,000 and 520,000.
    EXPECT_EQ(followUpsAt(509'000), 0);
    EXPECT_NEAR(followUpsAt(520'000), 30, 2.5);

    // The last sample may have left a follow-up armed, and then no cast is made here. Otherwise a
    // chance of 30 percent makes 50 failures in a row practically impossible.
    for (int casts = 0; casts < 50 && !view.followUp; ++casts) cast();
    ASSERT_TRUE(view.followUp);
    const double before = unit(kOpponentRole).hp.toDouble();
    unit(kOwnRole).mp = 0;
    std::exchange(view.followUp, {})();
    EXPECT_LT(unit(kOpponentRole).hp.toDouble(), before);
    EXPECT_LT(unit(kOwnRole).mp, 0);
}

TEST_F(DuelTest, AGhostRisesOnceADuelFromTheSixthRebirth) {
    const auto risings = [&] {
        Int count = 0;
        for (int deaths = 0; deaths < 300; ++deaths) {
            // The damage is twice the maximum hit points, so each call kills. A role that is alive
            // afterwards must have risen.
            app.g_batContorlPK->hurtContorl(kOwnRole, 2'000'000);
            count += unit(kOwnRole).alive();
        }
        return count;
    };
    // The sixth rebirth is played twice: the second duel shows that beginning anew gives the
    // rising back after it was used up.
    for (const auto& [rebirths, expected] : {std::pair{5, 0}, {6, 1}, {6, 1}}) {
        app.player->roleTbMsg[RoleAttMsg::zhuansheng] = rebirths;
        start();
        EXPECT_EQ(risings(), expected) << rebirths;
    }
}

TEST(DuelDamage, FollowsTheDefendersArmour) {
    struct Case {
        Int attack, defence, physical, magic;
    };
    // At defence 100, physical damage stays at 90 for attacks of 9, 50 and 100, and becomes 200 -
    // 100 = 100 once the attack is well above the armour. Magic damage up to attack 100 is a tenth
    // of the attack without its fraction, so 9 gives 0 and 50 gives 5.
    for (const auto [attack, defence, physical, magic] :
         {Case{50, 100, 90, 5}, {100, 100, 90, 10}, {200, 100, 100, 110}, {9, 100, 90, 0}, {0, 1, 1, 0}}) {
        batUnitInfo attacker;
        batUnitInfo defender;
        attacker.dpsWl = attack;
        // Both kinds of armour get the same value, so one row can check both formulas. The magic
        // attack is passed as an argument, while the physical one is read from the attacker.
        defender.defWL = defender.defMf = defence;
        EXPECT_EQ(batMathPK::mathHurtWl(attacker, defender).toDouble(), physical) << attack;
        EXPECT_EQ(batMathPK::mathHurtMF(attacker, defender, attack).toDouble(), magic) << attack;
    }
}

}  // namespace
}  // namespace lair::test
