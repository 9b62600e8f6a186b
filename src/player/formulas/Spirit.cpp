/*
 * Turns the experience and quality of a player's spirit slots into levels, bonuses for a race and
 * the strength of its skill. A slot's level is derived from its total experience whenever it is
 * asked for. The qualities of a race's slots add up to a fit, the fit gives a grade, and the grade
 * raises the race's value. `lingyuLev_D` serves three lookups here: by level, by quality and by
 * race.
 */
#include "player/formulas/Spirit.h"

#include "cfg/lingyuLev_D.h"
#include "cfg/lingyu_D.h"
#include "cfg/zz_game_D.h"
#include "public/cfg/Tables.h"
#include "public/number/Whole.h"
#include "public/text/Text.h"

namespace lair::formulas {

namespace {

constexpr Int kTopLevel = 48;
// What the bar counts toward before the first devouring, and past the table's last row.
constexpr Int kFirstStep = 1030;
constexpr Int kLastStep = 117120;

constexpr Int kFitPerGrade = 20;
constexpr Int kTopFitGrade = 6;

// The rows of `zz_game_D` that list, by slot, what devouring takes and how many portions of it.
constexpr Int kDevourGoodsRow = 45;
constexpr Int kDevourPortionsRow = 46;
constexpr Int kPortion = 5000;

/// Adds up a figure over those slots of a race that have a quality.
double sumOverSlots(const Player& player, Int race, auto figureOf) {
    double sum = 0;
    for (Int number = 1; number <= kSpiritSlotsPerRace; ++number) {
        // A slot without a record is skipped just like one without quality.
        const spiritSlotInfo* slot = findIn(player.spiritSlots, spiritSlotId(race, number));
        if (slot && slot->yanse > 0) sum += figureOf(*slot);
    }
    return sum;
}

}  // namespace

SpiritLevel spiritLevel(const cfg::Tables& tables, Int experience) {
    // Without experience the table is not consulted at all.
    if (experience <= 0) return {.needed = kFirstStep};
    // `needed` keeps this value when the loop runs out of rows.
    SpiritLevel state{.progress = experience, .needed = kLastStep};
    // Each level is paid for out of what the earlier ones left. If the first two rows ask 100 and
    // 200, then 250 experience gives level 1 with progress 150 of 200. Meeting a price exactly
    // reaches the level with progress 0.
    while (const auto* next = tables.getCfgMsg<cfg::lingyuLev_D>(state.level + 1)) {
        if (state.progress < next->getExp) {
            state.needed = next->getExp;
            break;
        }
        state.progress -= next->getExp;
        ++state.level;
    }
    // The cap touches the level alone; progress and need stay as the walk left them.
    state.level = std::min(state.level, kTopLevel);
    return state;
}

double spiritSlotValue(const cfg::Tables& tables, Int kind, Int level, Int quality) {
    const auto& row = tables.rowOrBlank<cfg::lingyu_D>(kind);
    // Quality raises the gain per level, not the base, and 0 counts as 1. With a base of 10,
    // `addValue` 2, `addValue2` 1, level 5 and quality 3 this is 10 + (2 + 2) * 5 = 30.
    return row.baseValue + (row.addValue + row.addValue2 * (std::max<Int>(quality, 1) - 1)) * level;
}

double raceBonus(const Subject& who, Int race, Int kind) {
    return sumOverSlots(who.player, race, [&](const spiritSlotInfo& slot) {
        // Written as 0.0 because both returns of the lambda must have one type.
        if (slot.cfgID != kind) return 0.0;
        return spiritSlotValue(who.tables, kind, spiritLevel(who.tables, slot.nExp).level, slot.yanse);
    });
}

double raceFit(const Subject& who, Int race) {
    return sumOverSlots(who.player, race, [&](const spiritSlotInfo& slot) {
        // The quality is the row's key here, not a factor.
        return who.tables.rowOrBlank<cfg::lingyuLev_D>(slot.yanse).addValue;
    });
}

Int fitGrade(double fit) {
    // A fit of 65 is grade 3, and from 120 on it stays at 6.
    return std::clamp<Int>(floorToInt(fit / kFitPerGrade), 0, kTopFitGrade);
}

double raceValue(const cfg::Tables& tables, Int race, Int grade) {
    const auto& row = tables.rowOrBlank<cfg::lingyuLev_D>(race);
    return row.baseValue + row.addValue * grade;
}

double raceValue(const Subject& who, Int race) {
    return raceValue(who.tables, race, fitGrade(raceFit(who, race)));
}

GoodsAmount devourCost(const cfg::Tables& tables, Int slot) {
    const auto entryOf = [&](Int row) {
        const std::vector<double> entries = cfgNumbers(tables.rowOrBlank<cfg::zz_game_D>(row).value, '_');
        // Slots count from 1 and the list from 0; a slot beyond the list reads as 0.
        return slot >= 1 && slot <= std::ssize(entries) ? entries[static_cast<std::size_t>(slot - 1)] : 0;
    };
    // Both rows are read at the same slot, so their lists must keep the same order. An entry of
    // 1.5 portions stands for 7500 goods.
    return {floorToInt(entryOf(kDevourGoodsRow)), floorToInt(g_roundNumber(kPortion * entryOf(kDevourPortionsRow)))};
}

}  // namespace lair::formulas
