#pragma once

#include <string>

#include "player/formulas/Subject.h"

namespace lair::cfg {
struct zhuangbei_D;
}

// Equipment, runes and the bag.
namespace lair::formulas {

/// The row of a plain piece or of a piece of a set; a blank one for any other id.
const cfg::zhuangbei_D& equipmentRow(const cfg::Tables& tables, Int cfgId);

/// The factor of main line 1 or 2 of a kind of equipment.
double mainLineRatio(const cfg::Tables& tables, Int grade, Int cfgId, Int line, Int quality);
double mainLineValue(const cfg::Tables& tables, Int level, Int attribute, double ratio);
double secondaryLineRatio(const cfg::Tables& tables, Int grade, Int cfgId);
/// Has one decimal.
double secondaryLineValue(const Subject& who, Int level, Int attribute, double ratio);

/// One attribute that a piece gives.
struct EquipmentLine {
    Int attribute = 0;  ///< 0 when the piece has no such line
    Int grade = 0;
    double value = 0;
};
EquipmentLine mainLine(const cfg::Tables& tables, const equInfo& piece, Int line);
EquipmentLine secondaryLine(const Subject& who, const equInfo& piece, Int line);

double equipmentScore(const cfg::Tables& tables, const equInfo& piece);
/// The enhancements that one secondary line takes. A piece takes as many for each step of its quality.
inline constexpr Int kTopLineGrade = 7;
bool fullyEnhanced(const equInfo& piece);
/// Refined iron for one try.
Int enhanceMaterials(const Player& player, const equInfo& piece);
/// Black iron for one level.
Int equipmentLevelMaterials(const equInfo& piece);

inline constexpr Int kRunesPerMerge = 5;
bool holdsRunes(const equInfo& piece);
/// Whether it takes a rune hammer to inlay or remove the rune.
bool runeNeedsHammer(const cfg::Tables& tables, Int runeId);

struct RuneValue {
    double value = 0;
    double bonus = 0;  ///< the part that talents and VIP add
};
RuneValue runeValue(const Subject& who, Int runeId);
std::string runeDescription(const Subject& who, Int runeId);

/// Pieces of equipment that the bag holds.
Int bagCapacity(const Subject& who);
/// Diamonds for the next five places.
Int bagPlacesPrice(const Player& player);

}  // namespace lair::formulas
