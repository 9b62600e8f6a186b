// Area: player
#include <gmock/gmock.h>

#include "SmallGame.h"
#include "player/formulas/Collection.h"
#include "player/formulas/DailyLevel.h"
#include "player/formulas/Dungeon.h"
#include "player/formulas/Equipment.h"
#include "player/formulas/Islands.h"
#include "player/formulas/Pets.h"
#include "player/formulas/Recomputation.h"
#include "player/formulas/Role.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Spirit.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/define/Palette.h"
#include "public/define/TaskKeys.h"

namespace lair::formulas {
namespace {

using namespace RoleAttMsg;
using namespace test::small;
using ::testing::ElementsAre;
using ::testing::Pair;

// Every test starts with fresh tables and two players at level 1. The subjects refer to these
// members instead of copying them, which is why a test can change a player afterwards and see it
// through own() and theirs(). The members they refer to have to be declared before them.
class Formulas : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so both subjects already exist while the
    // tables are still empty; they see the rows because they share the same tables object.
    Formulas() {
        loadInto(tables);
        player.roleTbMsg[level] = rival.roleTbMsg[level] = "1";
    }

    double own(Int id) const { return attribute(me, id).number(); }
    double theirs(Int id) const { return attribute(opponent, id).number(); }
    // Replaces the whole list, leaving the current floor as its only entry.
    void standOn(Int floor) { player.lists[tbIntegerKEy::fubenCurLev] = {floor}; }

    cfg::Tables tables;
    Player player;
    Player rival;
    const Subject me{player, tables};
    const Subject opponent = opponentOf(me, rival);
};

TEST_F(Formulas, CompositeAttributesSumTheirSlotsAndKeepEveryDigit) {
    player.roleTbMsg = {{hp, "100"}, {getAttBaseKey(hp), 20}, {getAttADDKey(hp), 30}, {getAttPctKey(hp), 50}};
    // The plain value, base and addition are summed before the percentage applies: (100 + 20 + 30)
    // * 1.5 = 225. Asking for a single slot's key answers with the same composite, and an
    // attribute that is not stored reads as 0.
    EXPECT_EQ(own(hp), 225);
    EXPECT_EQ(own(getAttPctKey(hp)), 225);
    EXPECT_EQ(own(jinhua), 0);

    // The sum is 20000000000000000051, and half as much again is 30000000000000000076.5, cut to a
    // whole number. A double could not hold these last digits, so the text of the big number is
    // compared.
    player.roleTbMsg[hp] = "20000000000000000001";
    EXPECT_EQ(attribute(me, hp, true).value.text(), "30000000000000000076");
    EXPECT_EQ(attribute(me, hp, true).display, "3000京");

    player.roleTbMsg[baojiHurt] = rival.roleTbMsg[baojiHurt] = 30;
    // On the local player's side the value stands 150 above the stored 30, but the display keeps
    // the stored figure, as does the opponent's value.
    EXPECT_EQ(own(baojiHurt), 180);
    EXPECT_EQ(attribute(me, baojiHurt).display, "30");
    EXPECT_EQ(theirs(baojiHurt), 30);
}

TEST_F(Formulas, TheRoleGrowsByAptitudeAndPaysTheNextPriceForEachLevel) {
    EXPECT_EQ(mainAttribute(me, liliang), 10);
    EXPECT_EQ(mainAttributePerLevel(me, liliang), 15);
    EXPECT_EQ(levelUpCoins(me, 10).text(), "1010");
    EXPECT_EQ(roleTitle(tables, kFirstRoleId, 0).name, "魔王");

    player.roleTbMsg = {{level, "1000"}, {jinhua, "1"}, {zhuansheng, "9"}};
    player.roleBaseInfoTbMsg[tbRoleBaseID::BOSSIDBianyi] = 1;
    learn(player, Talent::levelUpDiscount);
    // The 40 is the role row's nSortMax, not its nSort of 30, and the constant comes on top of it.
    EXPECT_EQ(roleAptitude(me), 40 + tbGameConst::addzizhi);
    EXPECT_EQ(levelUpCoins(me, 50).text(), "4099500000");

    const RoleTitle title = roleTitle(tables, kFirstRoleId, 1);
    // The prefix is the name in row 1 of roleJinJieLev_D, joined to the role's own name; without a
    // title level, as above, the role's name stands alone.
    EXPECT_EQ(title.name, "觉醒·魔王");
    EXPECT_EQ(title.colour, G_tb_TextColor[kTopQuality]);
}

TEST_F(Formulas, MainAttributesConvertDifferentlyOnTheTwoSidesOfADuel) {
    // This talent accounts for the local player's 90 in mfDps: the next test recomputes without it
    // and starts from 60. The rival has not learnt it and stays at 60.
    learn(player, Talent::magicPerWisdom);
    recompute(player, tables);
    recomputeOpponent(rival, me);

    // Both players have the same role and level, so a difference between the columns comes from
    // the talent or from the side. The opponent gets half of both defences, 45 for 90 and 40 for
    // 80, and no addCoin at all.
    const struct {
        Int attribute;
        double mine, theirs;
    } cases[] = {{wlDps, 20, 20}, {wlDef, 90, 45},   {mfDps, 90, 60},  {mfDef, 80, 40},   {hp, 160, 160},
                 {mp, 40, 40},    {jingzun, 72, 72}, {addCoin, 5, 0},  {addExp, 5, 5},    {speed, 11, 11},
                 {baoji, 2, 2},   {chouhen, 70, 70}, {attckNum, 2, 2}, {tongshuai, 6, 6}, {addHpOne, 1, 1}};
    for (const auto& expected : cases) {
        EXPECT_EQ(own(expected.attribute), expected.mine) << expected.attribute;
        EXPECT_EQ(theirs(expected.attribute), expected.theirs) << expected.attribute;
    }
}

TEST_F(Formulas, RecomputingTwiceChangesNothingAndLosingASourceLeavesNoTrace) {
    recompute(player, tables);
    // The snapshot is taken after a first recomputation so that it already holds the derived
    // attributes; otherwise the comparison at the end would fail on those alone.
    const Attributes bare = player.roleTbMsg;

    // The same piece is worn five times and each copy counts towards the set. Five reach the tiers
    // that open at 2 and 4 pieces, worth 1 and 10, but not the one at 6.
    for (Int slot = 1; slot <= 5; ++slot) wear(player, slot, {.cfgID = kSetPiece});
    wear(player, 6, {.cfgID = kSword, .yanse = 1, .zbLev = 10, .mainAttLev{8}, .runeMsg{0, kRune}});
    // Level 9 is beyond the row's maxLev of 2, so the talent gives 5 + 5 = 10.
    learn(player, kAuraTalent, 9);
    player.skillLevels[1] = 500;
    // Bonuses are written into the same maps that hold the base values, so a recomputation that
    // added to old results would show larger numbers in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        recompute(player, tables);
        // Attribute 11 gives 2 per point, times item level 10, times the line's 8 plus 2 for the
        // quality: 200 on top of the bare 20.
        EXPECT_EQ(own(wlDps), 20 + 2 * 10 * (8 + 2));
        // The rune row gives 100 of attribute 13.
        EXPECT_EQ(own(mfDps), 60 + 100);
        // The skill is capped for its attribute, but not for the mana that it regenerates.
        EXPECT_EQ(own(hp), 160 + 100 + 10 * (tbGameConst::baseSkillMaxLev / 5));
        EXPECT_EQ(own(addMpOne), 100);
        // Two tiers of the set, and the talent at its top level of 2.
        EXPECT_THAT(player.tbPetAddAttMsg, ElementsAre(Pair(wlDps, 1 + 10 + 10)));
        EXPECT_THAT(player.tbTaozMsg, ElementsAre(Pair(1, 5)));
    }

    player.equipment.clear();
    player.talents.clear();
    player.skillLevels.clear();
    recompute(player, tables);
    EXPECT_EQ(player.roleTbMsg, bare);
    // The slot still named piece 106 after the equipment was cleared; recomputing empties a slot
    // whose piece is gone.
    EXPECT_EQ(player.tbZbID[6], 0);
    EXPECT_TRUE(player.tbPetAddAttMsg.empty());
}

TEST_F(Formulas, TheLocalPlayersBenefitsScaleTheOpponentsLinesAndDailyLevel) {
    player.resources[g_resCfgId::jifen] = rival.resources[g_resCfgId::jifen] = "300";
    learn(player, Talent::dailyRewardPercent);
    player.values[otherDBMsgID::daliyExp] = rival.values[otherDBMsgID::daliyExp] = 60;
    rival.tbZbID = {999};
    recompute(player, tables);
    recomputeOpponent(rival, me);

    // The daily reward of 5 and a further 2 are added first, then raised together by the talent's
    // 50 percent: 7 * 1.5 = 10.5.
    EXPECT_EQ(own(liliang), 10 + (5 + 2) * 1.5);
    EXPECT_EQ(theirs(liliang), 10 + 12);
    // Rewards are walked by attribute from 1 upwards and end at the first gap. Attribute 4 does
    // have a row worth 5, yet it stays at the role's own 40.
    EXPECT_EQ(own(tizhi), 40) << "no row rewards attribute 3, so the rewards stop there";
    // Piece 999 is not in the rival's equipment. Recomputing an opponent leaves such a slot alone,
    // whereas recompute() sets it to 0 for the local player.
    EXPECT_EQ(rival.tbZbID[1], 999);

    // Taking away the rival's points removes their effect before the opponent's line is measured.
    rival.resources.clear();
    EXPECT_EQ(secondaryLineValue(opponent, 4, wlDps, 1), 4);
}

TEST_F(Formulas, EquipmentLinesFollowGradeQualityAndCap) {
    // The lists are read by position: the second enhancement line has attribute 0, which marks it
    // as empty, and the third asks for level 8 of an attribute whose row limits it.
    const equInfo piece{.cfgID = kSword,
                        .yanse = 2,
                        .zbLev = 7,
                        .mainAttLev{1, 8},
                        .QHLev = 3,
                        .QHAttID{wlDps, 0, baoji},
                        .QHAttLev{1, 0, 8},
                        .runeNum = 2};
    // 2 per point, times item level 7, times the line's 1 plus 4 for quality 2, which makes 70.
    EXPECT_EQ(mainLine(tables, piece, 1).value, 2 * 7 * (1 + 4));
    EXPECT_EQ(secondaryLine(me, piece, 1).value, 2.7);
    EXPECT_EQ(secondaryLine(me, piece, 2).attribute, 0);
    // The attribute's maxValue of 5 cuts the line off.
    EXPECT_EQ(secondaryLine(me, piece, 3).value, 5);
    EXPECT_EQ(equipmentScore(tables, piece), 1 + 10 + 6 + 3 + (5 + 20) * 10);
    EXPECT_EQ(enhanceMaterials(player, piece), 260);

    learn(player, Talent::runePercent);
    // The talent's 5 percent is reported as a separate bonus, which the description then appends
    // to the rune's text.
    EXPECT_EQ(runeValue(me, kRune).bonus, 5);
    EXPECT_EQ(runeDescription(me, kRune), "魔攻(+5%)");
}

TEST_F(Formulas, PetsDrawOnSkillsAuraSpiritAndCommand) {
    const petInfo pet{.cfgID = kFirstPetId,
                      .Level = 9,
                      .zhizi = 120,
                      .starLev = 3,
                      .yanse = 4,
                      .skillMsg{kFirstPetSkillId, 0, kFirstPetSkillId + 2},
                      .attValue{0, 0, 0, 2}};
    // The local player's pet is held to its row's nSortmax of 100, while the opponent's keeps its
    // own 120. Both then gain the same 0.9.
    EXPECT_DOUBLE_EQ(petAptitude(me, pet), 100.9);
    EXPECT_DOUBLE_EQ(petAptitude(opponent, pet), 120.9);

    // Both sides get identical collections, auras, spirits and command, so what differs below is
    // due to how each side is calculated.
    for (Player* side : {&player, &rival}) {
        side->collection[kFirstPetSkillId] = {.lev = 2};
        side->tbPetAddAttMsg = {{wlDps, 1}, {PetAura::attackCount, 1}};
        side->spiritSlots = {{1, {.cfgID = SpiritKind::attack, .yanse = 2, .nExp = 100}},
                             {101, {.cfgID = SpiritKind::attack, .yanse = 7}}};
        side->roleTbMsg[tongshuai] = 21;
    }
    // The collection entry for the first skill sets level 2 for both skills: 8 + 2 * 2 = 12 and 20
    // + 2 * 5 = 30 for attack, 40 + 2 * 10 = 60 for the percentage. The second skill's other
    // attribute has a base of 0 and is left out, as is the empty skill place.
    EXPECT_THAT(petSkillSums(me, pet), ElementsAre(Pair(wlDps, 12 + 30), Pair(getAttPctKey(wlDps), 60)));

    // (grown + 43) * 1.75, then 10 for command.
    const PetFigure attack = petStat(me, pet, PetStat::attack, 9, 44);
    EXPECT_EQ(attack.value, 477 + 10);
    EXPECT_EQ(attack.display, "477");
    EXPECT_EQ(petStat(opponent, pet, PetStat::attack, 9, 44).value, 407.75 + 10);
    EXPECT_EQ(petStat(opponent, pet, PetStat::attack, 9, 44, true).value, 407 + 10);

    EXPECT_EQ(petRating(me, pet, petAttCeMsg::baoji).number(), 19);
    EXPECT_EQ(petRating(opponent, pet, petAttCeMsg::baoji).number(), 20);
    EXPECT_EQ(petRating(me, pet, petAttCeMsg::attckNum, 500).number(), 3);

    // All of a pet's figures at once are the figures one by one.
    for (const Subject& side : {me, opponent}) {
        const PetFigures figures = petFigures(side, pet);
        for (const PetStat stat :
             {PetStat::attack, PetStat::defence, PetStat::hitPoints, PetStat::speed, PetStat::threat}) {
            const PetFigure alone = petStat(side, pet, stat);
            const PetFigure together = figures.stats[static_cast<Int>(stat)];
            EXPECT_EQ(together.value, alone.value);
            EXPECT_EQ(together.display, alone.display);
            EXPECT_EQ(together.commandBonus, alone.commandBonus);
        }
        for (const petAttCeMsg rating :
             {petAttCeMsg::baoji, petAttCeMsg::jinzun, petAttCeMsg::duoshan, petAttCeMsg::attckNum}) {
            const Figure alone = petRating(side, pet, rating);
            const Figure together = figures.ratings[static_cast<Int>(rating)];
            EXPECT_EQ(together.value, alone.value);
            EXPECT_EQ(together.display, alone.display);
        }
    }
}

TEST_F(Formulas, DeployedPetsLeadEveryOrder) {
    // Pets 5 and 6 are deployed and lead whatever the key, even though 6 has the highest level.
    // Pets 3 and 4 differ only in id, which shows that the larger id goes first in a tie.
    const petInfo pets[] = {{.id = 1, .Level = 9}, {.id = 2, .zhizi = 50},   {.id = 3, .yanse = 2},
                            {.id = 4, .yanse = 2}, {.id = 5, .batIndex = 7}, {.id = 6, .Level = 99, .batIndex = 1}};
    // The id is the key, and the assignment yields the stored pet, so only that copy gets the
    // shared cfgID.
    for (const petInfo& pet : pets) (player.pets[pet.id] = pet).cfgID = kFirstPetId;

    // Pets 2, 3 and 4 tie on level here, and quality decides before aptitude: 4 and 3 come ahead
    // of 2 despite its aptitude of 50.
    EXPECT_THAT(sortedPets(me, petSortType::Lev), ElementsAre(5, 6, 1, 4, 3, 2));
    EXPECT_THAT(sortedPets(me, petSortType::zz), ElementsAre(5, 6, 2, 4, 3, 1));
    EXPECT_THAT(sortedPets(me, petSortType::yans), ElementsAre(5, 6, 4, 3, 1, 2));
}

TEST_F(Formulas, TalentsAddUpAndTakeLongerByTierAndLevel) {
    // Learning a talent again adds a separate entry. The row gives 3 plus 2 for each further
    // level, so level 3 counts 3 + 2 * 2 = 7, level 1 counts 3 and level 0 nothing.
    learn(player, Talent::bagPlaces, 3);
    learn(player, Talent::bagPlaces, 1);
    learn(player, Talent::bagPlaces, 0);
    EXPECT_EQ(talentSum(me, Talent::bagPlaces), 7 + 3);
    EXPECT_EQ(researchSeconds(tables, {.id = 5, .cfgID = Talent::bagPlaces, .lev = 2}), 410);

    player.roleTbMsg[level] = "59";
    player.values[otherDBMsgID::curTianfuID] = 3;
    // The learnt levels 3 + 1 + 0 use up 4 points, and the talent named by curTianfuID takes one
    // more.
    EXPECT_EQ(talentPointsFree(me), tbGameConst::initTianfuNum + 2 - 4 - 1);

    EXPECT_EQ(diamondsToFinish(tables, 0), 0);
    EXPECT_EQ(diamondsToFinish(tables, 240), 7);
    EXPECT_EQ(diamondsToFinish(tables, 1e9), 50);
}

TEST_F(Formulas, RoleSkillsStepCapAndCost) {
    // Level 14 has two full steps of 5, so x is 100 + 2 * 10 = 120, while y stops at the row's
    // max12 of 8.
    EXPECT_EQ(roleSkillDescription(me, kPassiveSkill, 14), "120/8");
    EXPECT_EQ(roleSkillDescription(me, kRaceSkill, 1), "7/3");
    EXPECT_EQ(manaCost(tables, kPassiveSkill, 3, 11), 4 * 2 + 2 * 2);
    EXPECT_EQ(knowledgeCost(me, kPassiveSkill, 0, 2), 150);
    EXPECT_EQ(knowledgeCost(me, kPassiveSkill, 3, 2), 750);

    player.values[otherDBMsgID::curRoleSkilGWlLev] = 2;
    learn(player, Talent::knowledgeHaste);
    EXPECT_EQ(comprehensionCoins(me).text(), "404");
    EXPECT_EQ(knowledgeGathered(10.9, knowledgeIncome(me)), 60);
}

TEST_F(Formulas, VipAndDailyLevelsChangeExactlyAtTheirThresholds) {
    // A row holds the points at which its level ends: 99 are still level 1, 100 already level 2.
    // Points beyond the last row stay at the last level, and without rows the level is 0.
    for (const auto& [points, expected] : Keyed<Int>{{0, 1}, {99, 1}, {100, 2}, {9999, 4}}) {
        EXPECT_EQ(vipLevel(tables, points), expected) << points;
    }
    EXPECT_EQ(vipLevel(cfg::Tables(), 0), 0);

    const auto stateAt = [&](Int experience) {
        const DailyLevel daily = dailyLevel(me, experience);
        return std::array{daily.level, daily.progress, daily.span};
    };
    EXPECT_THAT(stateAt(9), ElementsAre(0, 9, 10));
    // Rows hold running totals, so 30 reaches level 2 with nothing towards the 60 - 30 = 30 that
    // the next one takes. Past the last row, 75 shows 75 - 60 = 15 and the span falls back to that
    // row's total of 60.
    EXPECT_THAT(stateAt(30), ElementsAre(2, 0, 30));
    EXPECT_THAT(stateAt(75), ElementsAre(3, 15, 60));
}

TEST_F(Formulas, SpiritSlotsLevelUpAndSetTheirRacesFit) {
    const auto stateAt = [&](Int experience) {
        const SpiritLevel spirit = spiritLevel(tables, experience);
        return std::array{spirit.level, spirit.progress, spirit.needed};
    };
    EXPECT_THAT(stateAt(0), ElementsAre(0, 0, 1030));
    // Each row costs 100, so 250 pays for two levels and leaves 50 towards the third.
    EXPECT_THAT(stateAt(250), ElementsAre(2, 50, 100));
    EXPECT_THAT(stateAt(5007), ElementsAre(48, 7, 117120));

    // A grade takes 20 points, and the sixth, reached at 120, is the last.
    for (const auto& [fit, grade] : Keyed<Int>{{19, 0}, {20, 1}, {120, 6}, {500, 6}}) EXPECT_EQ(fitGrade(fit), grade);
    player.spiritSlots = {{401, {.yanse = 1}}, {408, {.yanse = 3}}, {1, {.yanse = 7}}};
    EXPECT_EQ(raceValue(me, 5), 3 + 50 * 2);

    // Row 45 of zz_game_D lists two goods and 2 picks the second; 3 runs past the list and gets id
    // 0.
    EXPECT_EQ(devourCost(tables, 2).id, 12003022);
    EXPECT_EQ(devourCost(tables, 2).amount, 1500);
    EXPECT_EQ(devourCost(tables, 3).id, 0);
}

TEST_F(Formulas, ACompleteCollectionIsAHundredPercent) {
    player.collection = {
        {90000901, {.yanse = 2}}, {90000902, {.yanse = 5}}, {kSetPiece, {.yanse = 7}}, {kSetPiece + 1, {.yanse = 7}}};
    EXPECT_THAT(collectedGrades(player).entries, ElementsAre(2, 0, 0, 0, 0, 14));
    // The possible total is also 14: two pieces at 7 grades each, without the row whose openType
    // is -1.
    EXPECT_EQ(collectionProgress(14, possibleSetGrades(tables)), 100);
    // Two thirds are cut to one decimal, not rounded to 66.7, and a possible total of 0 yields 0
    // instead of a division by it.
    EXPECT_EQ(collectionProgress(2, 3), 66.6);
    EXPECT_EQ(collectionProgress(2, 0), 0);
    EXPECT_EQ(setGrades(me, kSetPiece + 1).collected, 14);
}

TEST_F(Formulas, AbsurdProgressFromTheServerDoesNotOverflow) {
    // 1e308 is close to the largest double, so squaring it gives infinity, and converting it to an
    // integer unchecked would be undefined behaviour. The checks ask only for a positive result.
    for (const Int id : {level, jinhua, zhuansheng}) player.roleTbMsg[id] = "1e308";
    EXPECT_GT(maxLevel(player.evolution()), 0);
    EXPECT_GT(levelUpCoins(me, 1).toDouble(), 0);
}

TEST_F(Formulas, PricesStepWithFloorAndTreasuryLevel) {
    // The price is a rate times the floor, and the rate jumps with the floor: 2400 at 100, 4800 at
    // 101, 12000 at 601.
    for (const auto& [floor, coins] : Keyed<std::string>{{100, "240000"}, {101, "484800"}, {601, "7212000"}}) {
        standOn(floor);
        EXPECT_EQ(shopCoins(me, 0.5).text(), coins) << floor;
    }
    player.values[otherDBMsgID::addCoinXY] = 7;
    // The player still stands on floor 601 from the last round of the loop.
    EXPECT_EQ(coinsPerKill(me), 8 * 601 + 7);
    player.addCoinXY = 1'000'000;
    // A million does not carry through: the factor ends at 18.
    EXPECT_EQ(coinsPerKill(me), 18 * 601);
    player.addCoinXY = std::numeric_limits<Int>::min();
    EXPECT_LT(shopCoins(me, 0.5).toDouble(), -1e20) << "an absurd bonus from the server must not overflow";

    EXPECT_EQ(treasuryCapacity(2).text(), "400000");
    // Capacity is 100000 times the level squared, which at 400 no longer fits 32 bits.
    EXPECT_EQ(treasuryCapacity(400).text(), "16000000000");
    for (const auto& [treasury, factor] : Keyed<Int>{{230, 1000}, {231, 3000}, {339, 20000}, {340, 25000}}) {
        EXPECT_EQ(treasuryUpgradeCoins(treasury), BigNum(factor * treasury * treasury)) << treasury;
    }
}

TEST_F(Formulas, SpeedMattersOnlyPastTheEarlyFloors) {
    player.roleTbMsg[jinhua] = 100 / tbGameConst::addMaxLev - 1;
    // Up to floor 300 the interval depends on the floor and the fighter, even at speed 0. From 301
    // speed sets it: one point from 106 to 107 takes it from 1 to 0.6, and the role and pet part
    // again only at 169.
    const struct {
        Int floor;
        double speed, role, pet;
    } cases[] = {{50, 0, 0.1, 0.5},      {300, 0, 0.2, 0.5},   {301, 106, 1, 1},    {301, 107, 0.6, 0.6},
                 {301, 140, 0.46, 0.46}, {301, 160, 0.2, 0.2}, {301, 169, 0.2, 0.5}};
    for (const auto& expected : cases) {
        standOn(expected.floor);
        EXPECT_EQ(actionInterval(player, expected.speed, Fighter::role), expected.role) << expected.speed;
        EXPECT_EQ(actionInterval(player, expected.speed, Fighter::pet), expected.pet) << expected.speed;
    }
}

TEST_F(Formulas, IslandsYieldForADayAtMostAndUpToTheDailyLimit) {
    // What was already taken today reduces the yield: of 20 in a day, 5 taken leave 15 for island
    // 300001 and 20 taken leave none for 400001.
    player.counters[dailyCounterKey(g_TaskStatisticsType::Daily_DaoyuReward, 3)] = 5;
    player.counters[50504] = 20;
    const struct {
        Int island, seconds;
        std::string_view text;
    } cases[] = {{100001, 3600, "材料1800|红色碎片4|宠物2"},
                 {200001, 172800, "材料43200|红色碎片50|装备10"},
                 {200001, -5, "材料0|红色碎片0|装备0"},
                 {300001, 86400, "跳过卷15"},
                 {400001, 86400, "代金卷0"},
                 {500001, 86400, ""}};
    for (const auto& expected : cases) {
        EXPECT_EQ(islandYieldText(me, {.id = expected.island, .cfgID = 1}, expected.seconds), expected.text);
    }
}

TEST_F(Formulas, UnknownIdsContributeNothingAndAreReported) {
    // A set merges repeated reports and keeps them sorted, so the final list is in ascending order
    // however often and in whatever order the rows were looked up.
    std::set<Int> missing;
    tables.onMissingRow = [&](std::string_view, Int key) { missing.insert(key); };
    player.roleBaseInfoTbMsg[tbRoleBaseID::BOSSID] = 90000777;
    // Piece, enhancement attribute and rune are each unknown, so each has to be reported by itself
    // instead of the first one hiding the others.
    wear(player, 1, {.cfgID = 61177777, .zbLev = 5, .QHAttID{777}, .QHAttLev{1}, .runeMsg{81000777}});
    learn(player, 778);
    recompute(player, tables);

    EXPECT_EQ(own(wlDps), 0);
    EXPECT_EQ(petStat(me, {.cfgID = 86000777, .Level = 5, .skillMsg{87077701}}, PetStat::attack).value, 0);
    EXPECT_THAT(missing, ElementsAre(777, 778, 61177777, 81000777, 86000777, 87077701, 90000777));
}

}  // namespace
}  // namespace lair::formulas
