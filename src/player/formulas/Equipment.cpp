/*
 * Works out what equipment and runes are worth, what improving them costs, and how many places the
 * bag has. A line's value comes in two stages: the grade picks a ratio between the bounds of the
 * piece's row, then the attribute's row turns ratio and level into a value. `mainLine` and
 * `secondaryLine` run both stages for a piece the player holds, while the single stages also serve
 * callers that have only an id and a grade. Rune and bag figures add talents and VIP benefits to
 * the plain numbers.
 */
#include "player/formulas/Equipment.h"

#include <algorithm>

#include "cfg/att_D.h"
#include "cfg/rune_D.h"
#include "cfg/zhuangbeiTao_D.h"
#include "player/formulas/Talents.h"
#include "player/formulas/Vip.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/number/Whole.h"
#include "public/text/Concat.h"

namespace lair::formulas {

namespace {

/// Grade 1 has the lowest ratio of a line and grade 8 the highest.
double ratioAtGrade(const cfg::zhuangbei_D& row, Int line, Int grade) {
    // Seven equal steps lead from grade 1 to grade 8: with bounds of 10 and 24, grade 4 gives 10 +
    // 3 * 14 / 7 = 16.
    return row.addRationMin(line) + (grade - 1) * (row.addRationMax(line) - row.addRationMin(line)) / 7;
}

}  // namespace

const cfg::zhuangbei_D& equipmentRow(const cfg::Tables& tables, Int cfgId) {
    // The row of a set piece is handed out as a plain equipment row, so callers read both kinds
    // alike.
    if (g_getTypeByCfgID(cfgId) == g_cfgType::equT) return tables.rowOrBlank<cfg::zhuangbeiTao_D>(cfgId);
    return tables.rowOrBlank<cfg::zhuangbei_D>(cfgId);
}

double mainLineRatio(const cfg::Tables& tables, Int grade, Int cfgId, Int line, Int quality) {
    // Quality adds 2 a step on top of the grade's ratio, so a main line can exceed the upper bound
    // of its row. Secondary lines get no such addition.
    return ratioAtGrade(equipmentRow(tables, cfgId), line, grade) + quality * 2;
}

double mainLineValue(const cfg::Tables& tables, Int level, Int attribute, double ratio) {
    if (attribute <= 0) return 0;
    return std::ceil(tables.rowOrBlank<cfg::att_D>(attribute).value1 * level * ratio);
}

double secondaryLineRatio(const cfg::Tables& tables, Int grade, Int cfgId) {
    return ratioAtGrade(equipmentRow(tables, cfgId), 1, grade);
}

// The sum is kept in tenths until the end: a base of 10 and a growth of 50 with 5% from VIP make
// 63, which is returned as 6.3. The limit of the attribute applies after that division, and a
// `maxValue` of 0 or less means no limit.
double secondaryLineValue(const Subject& who, Int level, Int attribute, double ratio) {
    const auto& row = who.tables.rowOrBlank<cfg::att_D>(attribute);
    const bool isPercentage = row.nType == 1;
    const double growth = row.valueAdd2 * level * ratio * (isPercentage ? 1 : 2.5);
    // VIP is read through `who.localPlayer()`, unlike in the rune and bag formulas, which use
    // `who` itself.
    const double vip = vipBenefit(who.localPlayer(), VipBenefit::secondaryLinePercent);
    const double value = std::floor((row.zbbaseValue + growth) * (1 + vip / 100)) / 10;
    return row.maxValue > 0 ? std::min(value, row.maxValue) : value;
}

EquipmentLine mainLine(const cfg::Tables& tables, const equInfo& piece, Int line) {
    const Int attribute = equipmentRow(tables, piece.cfgID).attID(line);
    const Int grade = piece.mainAttLev[line];
    const double ratio = mainLineRatio(tables, grade, piece.cfgID, line, piece.yanse);
    return {attribute, grade, mainLineValue(tables, piece.zbLev, attribute, ratio)};
}

EquipmentLine secondaryLine(const Subject& who, const equInfo& piece, Int line) {
    const Int attribute = piece.QHAttID[line];
    if (attribute <= 0) return {};
    const Int grade = piece.QHAttLev[line];
    const double ratio = secondaryLineRatio(who.tables, grade, piece.cfgID);
    return {attribute, grade, secondaryLineValue(who, piece.zbLev, attribute, ratio)};
}

double equipmentScore(const cfg::Tables& tables, const equInfo& piece) {
    const auto ratio = [&](Int line) {
        return mainLineRatio(tables, piece.mainAttLev[line], piece.cfgID, line, piece.yanse);
    };
    // Quality 3, two runes and ten enhancements give 1 + 15 + 6 + 10 = 32; main ratios of 20 and
    // 10 add 300. The ratios already contain the quality, so it counts twice.
    return (1 + piece.yanse * 5 + piece.runeNum * 3 + piece.QHLev) + (ratio(1) + ratio(2)) * 10;
}

bool fullyEnhanced(const equInfo& piece) {
    // A piece of quality 3 is full at 21 enhancements, and one of quality 0 from the start.
    return piece.QHLev >= piece.yanse * kTopLineGrade;
}

Int enhanceMaterials(const Player& player, const equInfo& piece) {
    return 200 + 20 * piece.QHLev + 200 * player.rebirths();
}

Int equipmentLevelMaterials(const equInfo& piece) {
    return 100 + 60 * piece.zbLev;
}

bool holdsRunes(const equInfo& piece) {
    // A slot with 0 or less holds no rune.
    return std::ranges::any_of(piece.runeMsg, [](Int rune) { return rune > 0; });
}

bool runeNeedsHammer(const cfg::Tables& tables, Int runeId) {
    return tables.rowOrBlank<cfg::rune_D>(runeId).lev >= 3;
}

RuneValue runeValue(const Subject& who, Int runeId) {
    const double plain = who.tables.rowOrBlank<cfg::rune_D>(runeId).value;
    // The two percentages are added together, not applied one after the other: 10 from VIP and 5
    // from talents turn 50 into 57.5, kept as 57 with a bonus of 7.
    const double factor =
        1 + vipBenefit(who, VipBenefit::runePercent) / 100 + talentSum(who, Talent::runePercent) / 100;
    const double value = std::floor(plain * factor);
    return {value, value - plain};
}

std::string runeDescription(const Subject& who, Int runeId) {
    const double percent = talentSum(who, Talent::runePercent) + vipBenefit(who, VipBenefit::runePercent);
    return concat(who.tables.rowOrBlank<cfg::rune_D>(runeId).dec, "(+", percent, "%)");
}

Int bagCapacity(const Subject& who) {
    const Int bought = tbGameConst::BagBuyaddNum * who.player.value(otherDBMsgID::bagBuyBum);
    // Talents and VIP are summed before the fraction is dropped, so two halves still make a place.
    const double granted = talentSum(who, Talent::bagPlaces) + vipBenefit(who, VipBenefit::bagPlaces);
    return tbGameConst::BagBaseNum + bought + floorToInt(granted);
}

Int bagPlacesPrice(const Player& player) {
    // Each purchase made adds the base price once more: the third costs three times `BagBuyZs`.
    return tbGameConst::BagBuyZs * (1 + player.value(otherDBMsgID::bagBuyBum));
}

}  // namespace lair::formulas
