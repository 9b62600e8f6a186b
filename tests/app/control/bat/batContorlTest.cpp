// Area: dungeon
#include "BattleTest.h"
#include "app/control/bat/BattleSettings.h"
#include "app/control/bat/batRoleSkillContorl.h"
#include "platform/core/Random.h"
#include "player/Wire.h"
#include "proto/request_msgString.h"
#include "proto/response_geBatMsg.h"
#include "proto/response_getPetMsg.h"
#include "public/define/AnswerCodes.h"
#include "public/define/RequestCodes.h"

namespace lair::test {
namespace {

using Battle = BattleTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const proto::response_geBatMsg kWinAnswer{.status = Status::ok, .nType = BattleAnswer::won};

// A firing adds 0.05 to a unit's count. Ten such steps sum to slightly less than 0.5 in floating
// point, so an interval of 0.5 needs an eleventh firing. Code that multiplied instead of adding
// would act one firing early and fail here.
TEST_F(Battle, UnitsActWhenTheirSumOfStepsReachesTheInterval) {
    view.onTop = true;
    deploy(1);
    startStill(1);
    unit(1).speed = 0.5;
    fire(10);
    EXPECT_THAT(view.shooters, IsEmpty());
    fire();
    EXPECT_THAT(view.shooters, ElementsAre(1));

    holdStill();
    batUnitInfo& raider = unit(kRaider);
    raider.speed = 3;
    raider.status = ROLESTATUSS::alive;
    raider.count = 0;
    // The raider has 3 units left to walk, and the disarm holds it back for nearly a second first.
    raider.moveY = raider.y + 3;
    raider.moveX = raider.x;
    app().g_batRoleSkillContorl->toBojBuf(kRaider, EffectId::disarm, 0, 0.99, kRole);
    fire(21);
    EXPECT_EQ(raider.y, raider.moveY - 3) << "a disarmed raider stands still";
    // Two firings cover the walk. The sixty steps after it sum to just under 3, so the raider
    // shoots one firing later.
    fire(2 + 60);
    EXPECT_THAT(view.shooters, ElementsAre(1));
    fire();
    EXPECT_THAT(view.shooters, ElementsAre(1, kRaider));
}

TEST_F(Battle, AShotFliesOnlyWhileWatchedAndMissesWhoHasLeft) {
    startStill(30, true);
    // Compares with maxHp because a fresh wave starts unhurt. The enemies are looked up anew at
    // each call, so a new wave is counted from zero.
    const auto wounded = [&] {
        return std::ranges::count_if(app().g_batTbMsg->getFbEnemyMsg(),
                                     [](const auto& entry) { return entry.second.hp != entry.second.maxHp; });
    };
    const auto shoot = [&](Int targets) {
        unit(kRole).attckNum = targets;
        // Puts the count at the interval already, so the role shoots on the very next firing.
        unit(kRole).count = kNever;
        fire();
    };
    shoot(2);
    // Nobody is watching, so the hit lands within the firing that shot it. Once watched, the shot
    // is still under way after that firing and the number stays at 2.
    EXPECT_EQ(wounded(), 2);

    view.onTop = true;
    shoot(kAllTargets);
    EXPECT_EQ(wounded(), 2);

    // The escort of ten gives way to a wave of five while the shots are under way.
    startStill(30);
    // Set after the shot was fired, yet it decides the damage: the attack is read when the shot
    // lands, four firings later. Five kills on floor 30 pay 240 each, 1200 in all.
    unit(kRole).dpsWl = kOverkill;
    fire(3);
    EXPECT_EQ(counters().killEnemyNum, 0);
    fire();
    EXPECT_EQ(counters().killEnemyNum, 5);
    EXPECT_EQ(app().treasury->coins().text(), "1200");
}

// A hit for exactly the full hit points leaves the raider alive at 0, and another 0.9 does not
// kill it either. Death needs a real step below zero.
TEST_F(Battle, ZeroHitPointsLiveAndALateHitCountsNothing) {
    startStill(5);
    battle().hurtContorl(kRaider, unit(kRaider).maxHp);
    battle().hurtContorl(kRaider, 0.9);
    EXPECT_TRUE(unit(kRaider).alive());

    batUnitInfo& role = unit(kRole);
    role.hp = 1;
    role.xiHp = 7;
    battle().ptAttckContorl(kRole, kRaider);
    // The first blow kills and gives the role its 7 hit points, from 1 to 8. The second meets a
    // dead raider: no second kill, no further 7. Healing does not bring the raider back.
    battle().ptAttckContorl(kRole, kRaider);
    battle().zhiliaoContorl(kRaider, 1000);
    EXPECT_TRUE(unit(kRaider).dead());
    EXPECT_EQ(counters().killEnemyNum, 1);
    EXPECT_EQ(role.hp.text(), "8");

    battle().zhiliaoContorl(kRole, kOverkill);
    EXPECT_EQ(role.hp, role.maxHp);
}

// A kill on floor 1 pays 8. The first brings 99991 to 99999, still short of full, so the second is
// taken whole and makes 100007. The other three kills of the wave add nothing.
TEST_F(Battle, TheTreasuryTakesWholeKillsUntilItIsFull) {
    records().strings[otherStrDBMsgID::baokuValue1] = "99991";
    app().treasury->reload();
    startStill(1);
    clearWave();
    app().treasury->sync(1);
    EXPECT_EQ(app().treasury->claim(), std::nullopt);
    pass(24);

    EXPECT_EQ(sent(BattleRequest::syncTreasury).at(0).value, 2);
    EXPECT_EQ(sent(BattleRequest::claimTreasury).at(0).valueStr, "100007");
    EXPECT_EQ(sent(BattleRequest::claimTreasury).at(0).valueStr4, "32");
    EXPECT_EQ(app().treasury->claim(), 1);
}

TEST_F(Battle, ConfirmedOfflineGainsSurviveARereadOfTheTreasury) {
    arrive(proto::response_geBatMsg{.nType = BattleAnswer::offlineGains, .strValue = "250000"});
    player.wait(0.5);
    player.pressText("确定");
    // Rereading replaces what is in memory with the stored records, so the gains must have been
    // stored when they were confirmed.
    app().treasury->reload();
    EXPECT_EQ(app().treasury->coins().text(), "250000");
}

// With one kill missing, a wave of five would overshoot the target, but the counter stops at it.
// The next wave is then five raiders, or a leader with an escort of five up to floor 20 and of ten
// on floor 21. Floor 1 gets no leader even with the setting on.
TEST_F(Battle, TheLeaderComesByItselfFromTheSecondFloorOn) {
    const struct {
        Int floor, automatic;
        std::size_t enemies;
    } cases[] = {{1, 1, 5}, {2, 0, 5}, {2, 1, 6}, {20, 1, 6}, {21, 1, 11}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.floor);
        rig.store().setInteger(kAutoBossbat.key, each.automatic);
        startStill(each.floor);
        counters().killEnemyNum = app().g_batMath->mathFbBatKillMaxNum() - 1;
        clearWave();
        EXPECT_EQ(counters().killEnemyNum, app().g_batMath->mathFbBatKillMaxNum());
        fire();
        EXPECT_THAT(enemies(), SizeIs(each.enemies));
        EXPECT_EQ(battle().isBossBat(), each.enemies > 5);
    }
}

// Visits floor 2 between nothing but value copies, so a later start cannot change what was noted.
// The leader must follow from the floor, since a fresh draw per start would make floor 1 differ
// from itself.
TEST_F(Battle, AFloorKeepsItsLeader) {
    const auto leaderOn = [&](Int floor) {
        startStill(floor, true);
        const EnemyBaseMsg& base = app().g_batTbMsg->getFbEnemyBossBaseMsg();
        return std::tuple(base.BOSSNameID, base.BOSSZhiye, base.BOSSSkill);
    };
    const auto first = leaderOn(1);
    EXPECT_GT(std::get<2>(first), 0);
    EXPECT_EQ(leaderOn(1), first);
    EXPECT_NE(leaderOn(2), first);
}

TEST_F(Battle, AWinWaitsForItsAnswerAndIsRepeatedOnlyWhenOverdue) {
    deploy(3);
    startStill(4, true);
    // These figures reappear in the report: 30 + 12 makes the 42 of the role, and slot 3 is listed
    // with its 9.
    unit(kRole).dpsMf = 30;
    unit(kRole).dpsWl = 12;
    unit(3).dpsWl = 9;
    clearWave();
    fire(5);
    // The leader and its escort are dead, yet this wave has paid no coins.
    EXPECT_EQ(app().treasury->coins().text(), "0");
    EXPECT_THAT(*rig.sockets().sent<proto::request_msgString>().back().sting1,
                ElementsAre("60", "42", "150", "3", "9"));

    // Resuming this early must not send the win again. Ten seconds later it is overdue, but the
    // passing time alone repeats nothing; the next resume() does.
    battle().resume();
    pass(10);
    EXPECT_THAT(sent(BattleRequest::won), SizeIs(1));
    battle().resume();
    fire(5);
    ASSERT_THAT(sent(BattleRequest::won), SizeIs(2));
    EXPECT_EQ(sent(BattleRequest::won)[1].id, 4);

    // The answer ends the leader wave even during a pause, but it must not start the battle again.
    // That is left to resume().
    battle().pause();
    arrive(kWinAnswer);
    EXPECT_FALSE(battle().isBossBat());
    EXPECT_EQ(battle().status(), gameStatus::stop) << "the duel still holds the battle";
    battle().resume();
    EXPECT_EQ(battle().status(), gameStatus::batIng);
}

// view.starts counts starts of the battle, so an increase after the role's death shows the
// restart. Unwatched it comes on the next firing; watched it takes more than 29 firings, which
// leaves time for the looting.
TEST_F(Battle, AWatchedLossIsReportedAndLootedAndAHiddenOneJustRestarts) {
    startStill(30);
    kill(kRole);
    fire();
    EXPECT_EQ(view.starts, 2);
    EXPECT_THAT(sent(BattleRequest::lost), IsEmpty());

    view.onTop = true;
    startStill(30, true);
    // The toast names a tenth of this with the fraction dropped. The number has 21 digits, so a
    // detour through a double would show up in the text.
    counters().BaokuResMath = "123456789012345678909";
    kill(kRole);
    fire(29);
    EXPECT_EQ(view.starts, 3);
    fire(4);
    EXPECT_EQ(view.starts, 4);
    EXPECT_THAT(view.looters, SizeIs(7));
    EXPECT_THAT(sent(BattleRequest::lost), SizeIs(1));
    EXPECT_TRUE(player.sawToast("你被夺走了12345678901234567890金币"));

    // With a single raider left the loss is over within five firings.
    for (const Int id : enemies()) {
        if (id != kRaider) kill(id);
    }
    kill(kRole);
    fire(5);
    EXPECT_EQ(view.starts, 5);
}

TEST_F(Battle, TheSpeedUpEndsWithTheLeaderOrTheWave) {
    rig.store().setInteger(kBOSSSpeed.key, 0);
    const auto spedUpOn = [&](Int floor) {
        startStill(floor, true);
        fire();
        return battle().speeAdd();
    };
    EXPECT_FALSE(spedUpOn(100));
    EXPECT_TRUE(spedUpOn(101));
    fire();
    // Two firings have brought the count to 0.3, where plain steps of 0.05 would give 0.1.
    EXPECT_DOUBLE_EQ(unit(kRole).count, 0.3);
    kill(kLeader);
    fire();
    EXPECT_FALSE(battle().speeAdd());

    EXPECT_TRUE(spedUpOn(101));
    // A new wave ends the speed-up at once, without a firing, whereas after the leader's death one
    // firing is given.
    battle().initGameMsg();
    EXPECT_FALSE(battle().speeAdd());
}

// Slots are filled after the start here, so the firing has to bring the pets in. Pet 5 leaves by
// losing its record, pet 2 by an emptied slot and the server's answer. Slot 5 must end up empty
// although the test does not clear it.
TEST_F(Battle, PetsJoinAndLeaveWithTheirSlots) {
    startStill(1);
    deploy(2);
    deploy(5);
    fire();
    EXPECT_THAT(battle().getAttckObjFriend(kAllTargets), ElementsAre(kRole, 2, 5));

    records().pets.erase(5);
    records().lists[tbIntegerKEy::BatPetMsg].set(2, kEmptySlot);
    arrive(proto::response_getPetMsg{.status = 2, .nType = PetAnswer::withdrawn, .value = 2});
    fire();
    EXPECT_THAT(battle().getAttckObjFriend(kAllTargets), ElementsAre(kRole));
    EXPECT_EQ(records().battleSlot(5), kEmptySlot);
}

// An answer either rebuilds the unit at once or leaves it alone until the next start. Gained star
// experience does the first only when it comes with a new star.
TEST_F(Battle, APetFightsByItsOldRecordUntilItIsRebuilt) {
    const struct {
        Int answer;
        std::optional<std::string> newStar;
        bool atOnce;
    } changes[] = {
        {PetAnswer::levelledUp, {}, true},     {PetAnswer::starExpGained, "1", true},
        {PetAnswer::skillLearnt, {}, true},    {PetAnswer::skillForgotten, {}, true},
        {PetAnswer::starExpGained, {}, false}, {PetAnswer::refined, {}, false},
        {PetAnswer::lockToggled, {}, false},
    };
    deploy(1);
    startStill(1);
    for (const auto& [answer, newStar, atOnce] : changes) {
        SCOPED_TRACE(answer);
        petInfo changed = records().pets[1];
        ++changed.Level;
        // The planted cooldown is a marker: a rebuild for a changed pet drops it, so it tells
        // whether the unit was renewed.
        unit(1).coolTimeSkill[1] = 100;
        arrive(proto::response_getPetMsg{
            .nType = answer, .szerror = newStar, .tbPetInfo = Keyed<proto::petInfo>{{1, toWire(changed)}}});
        EXPECT_EQ(unit(1).pet.Level == changed.Level, atOnce);
        EXPECT_EQ(unit(1).coolTimeSkill.empty(), atOnce);

        startStill(1);
        EXPECT_EQ(unit(1).pet.Level, changed.Level);
        EXPECT_TRUE(unit(1).coolTimeSkill.empty());
    }
}

// The pet has not changed, so unlike in the test above its cooldowns must be kept. They follow the
// pet and not the slot: pet 1 takes them from slot 1 to slot 2.
TEST_F(Battle, APetsCooldownsOutlastARestartAndAMoveToAnotherSlot) {
    deploy(1);
    startStill(1);
    const Keyed<Int> cooldowns = unit(1).coolTimeSkill = {{1, 100}};
    startStill(1);
    EXPECT_EQ(unit(1).coolTimeSkill, cooldowns);

    records().lists[tbIntegerKEy::BatPetMsg] = {kEmptySlot, 1};
    arrive(proto::response_getPetMsg{.status = 1, .nType = PetAnswer::withdrawn, .value = 1});
    arrive(proto::response_getPetMsg{.status = 2, .nType = PetAnswer::deployed, .value = 1});
    EXPECT_EQ(unit(2).coolTimeSkill, cooldowns);
}

TEST_F(Battle, TheSameSeedGivesTheSameBattleWhateverThePictureDraws) {
    deploy(1, {petSkillId(15, 3)});
    records().skillLevels[1] = 1;
    const auto play = [&](std::uint64_t cosmeticSeed) {
        // The rules get the same seed in both runs and the cosmetic source a different one. Equal
        // outcomes therefore mean that no decision draws from the cosmetic source.
        app().rulesRandom.seed(7);
        app().cosmeticRandom.seed(cosmeticSeed);
        counters() = {};
        // Started without holding still, since units that never act would draw no random numbers
        // and prove nothing.
        battle().initGameMsg();
        pass(20);
        const auto outcome = std::tuple(app().treasury->coins().text(), unit(kRole).hp.text(), unit(kRaider).x);
        battle().pause();
        pass(10);
        battle().resume();
        return outcome;
    };
    const auto first = play(1);
    // Guards against a comparison of two battles in which nothing happened.
    EXPECT_NE(std::get<0>(first), "0");
    EXPECT_EQ(play(2), first);
}

}  // namespace
}  // namespace lair::test
