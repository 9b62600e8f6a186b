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

/// Draws nothing, and takes a step only when told to.
struct Stepper final : DuelView {
    void armStep(double, Callback step) override { pending = std::move(step); }
    void armFollowUp(Int, double, Callback) override {}
    void showActor(Int actor, Int, Callback, Callback onEnd) override {
        attackers.push_back(actor);
        onEnd();
    }
    void showManaShort(Int) override { ++manaShort; }

    Callback pending;
    Targets attackers;
    Int manaShort = 0;
};

/// Two bare roles whose attacks never land. The player's is a ghost whose first skill is a strike.
class DuelTest : public ClientTest {
protected:
    DuelTest() { start(); }

    void start() {
        app.g_batContorlPK->initGameMsg(view);
        for (const Int role : {kOwnRole, kOpponentRole}) fill(role);
    }
    batUnitInfo& fill(Int id, double speed = 0) {
        batUnitInfo& made = app.g_batTbMsgPK->getBatRoleMsg()[id];
        made.index = id;
        made.hp = made.maxHp = 1'000'000;
        made.attckNum = 1;
        made.speed = speed;
        return made;
    }
    batUnitInfo& unit(Int id) { return *app.g_batTbMsgPK->getBatInfo(id); }
    void step(int times) {
        while (times-- > 0) std::exchange(view.pending, {})();
    }

    App& app = rig.loadLayer();
    Stepper view;
};

TEST_F(DuelTest, TheFastestActsFirstAndTheRevivedCatchUp) {
    fill(1001, 5);
    fill(11, 9).status = ROLESTATUSS::death;
    step(4);
    app.g_batContorlPK->FuhuoContorl(11, 0);
    step(3);
    EXPECT_THAT(view.attackers, ElementsAre(1001, kOwnRole, kOpponentRole, 1001, 11, 11, kOwnRole));
    EXPECT_EQ(app.g_batContorlPK->turn(), 2);
}

TEST_F(DuelTest, AttacksGoByThreatAndThenByTheHigherId) {
    unit(kOpponentRole).chouhen = fill(1003).chouhen = fill(1007).chouhen = 50;
    fill(1001).chouhen = 60;
    EXPECT_THAT(app.g_batContorlPK->getAttckObjRan2(3, kOwnRole), ElementsAre(1001, kOpponentRole, 1007));
    EXPECT_THAT(app.g_batContorlPK->getAttckObjRan2(3, 1001), ElementsAre(kOwnRole));
}

TEST_F(DuelTest, ARoleSkillCoolsDownInTurnsEvenWithoutMana) {
    app.player->skillLevels[1] = 1;
    app.player->roleTbMsg[RoleAttMsg::level] = 10;
    unit(kOwnRole).jngl = 100;
    unit(kOwnRole).mp = 0;
    step(6);
    EXPECT_EQ(view.manaShort, 1);

    unit(kOwnRole).mp = 100;
    step(1);
    EXPECT_LT(unit(kOwnRole).mp, 100);
    EXPECT_EQ(std::ranges::count(view.attackers, kOwnRole), 4) << "A role attacks whether or not it casts";

    unit(kOwnRole).mp = 0;
    EXPECT_TRUE(app.g_batRoleSkillContorlPK->skillFactory(RoleSkillId::strike1, kOwnRole, {}, true));
    EXPECT_LT(unit(kOwnRole).mp, 0);
}

TEST_F(DuelTest, ASilencedPetWithAnActiveSkillLosesItsAttack) {
    fill(11, 9).pet.skillMsg = {petSkillId(PetSkillKind::strike1, 1)};
    fill(12, 8);
    for (const Int pet : {11, 12}) app.g_batRoleSkillContorlPK->toBojBuf(pet, EffectId::silence, 0, 1, kOpponentRole);
    step(2);
    EXPECT_THAT(view.attackers, ElementsAre(12));
}

TEST_F(DuelTest, AGhostRisesOnceADuelFromTheSixthRebirth) {
    const auto risings = [&] {
        Int count = 0;
        for (int deaths = 0; deaths < 300; ++deaths) {
            app.g_batContorlPK->hurtContorl(kOwnRole, 2'000'000);
            count += unit(kOwnRole).alive();
        }
        return count;
    };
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
    for (const auto [attack, defence, physical, magic] :
         {Case{50, 100, 90, 5}, {100, 100, 90, 10}, {200, 100, 100, 110}, {9, 100, 90, 0}, {0, 1, 1, 0}}) {
        batUnitInfo attacker;
        batUnitInfo defender;
        attacker.dpsWl = attack;
        defender.defWL = defender.defMf = defence;
        EXPECT_EQ(batMathPK::mathHurtWl(attacker, defender).toDouble(), physical) << attack;
        EXPECT_EQ(batMathPK::mathHurtMF(attacker, defender, attack).toDouble(), magic) << attack;
    }
}

}  // namespace
}  // namespace lair::test
