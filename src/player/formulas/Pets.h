#pragma once

#include <array>
#include <optional>
#include <vector>

#include "player/formulas/Subject.h"

namespace lair {

/// What a pet has by level and aptitude.
enum class PetStat { attack = 1, defence, hitPoints, speed, threat };
/// A pet's combat ratings: crit, accuracy, dodge and attack count.
enum class petAttCeMsg { baoji = 1, jinzun, duoshan, attckNum };

/// The orders of the pet list, named by what they look at first.
namespace petSortType {
inline constexpr Int Lev = 1;
inline constexpr Int zz = 2;    ///< aptitude
inline constexpr Int yans = 3;  ///< quality
}  // namespace petSortType

/// The keys of the pet aura that are no attribute of the role.
namespace PetAura {
inline constexpr Int attackCount = 54;
inline constexpr Int aptitude = 62;
constexpr Int element(Int number) {
    return 63 + number;
}
}  // namespace PetAura

}  // namespace lair

// Pets and their skills.
namespace lair::formulas {

Int petCapacity(const Subject& who);
/// 0 for a pet without a row.
Int petRace(const cfg::Tables& tables, const petInfo& pet);
double petAptitude(const Subject& who, const petInfo& pet);
/// Deployed pets first, then from the best down. An unknown order leaves them by id.
std::vector<Int> sortedPets(const Subject& who, Int order);

struct PetFigure {
    double value = 0;     ///< with the command bonus
    std::string display;  ///< without it
    double commandBonus = 0;
};
/// The level and the aptitude are arguments so that a screen can show the next step.
PetFigure petStat(const Subject& who, const petInfo& pet, PetStat stat, Int level, double aptitude,
                  bool floored = false);
/// At the pet's own level and aptitude.
PetFigure petStat(const Subject& who, const petInfo& pet, PetStat stat, bool floored = false);
Figure petRating(const Subject& who, const petInfo& pet, petAttCeMsg rating, std::optional<Int> level = {});
/// Every stat and rating of a pet as it is, with what they have in common worked out once.
struct PetFigures {
    Numbered<PetFigure, 5> stats;  ///< by `PetStat`
    Numbered<Figure, 4> ratings;   ///< by `petAttCeMsg`
};
PetFigures petFigures(const Subject& who, const petInfo& pet);
/// Every pet's damage with, and resistance to, element 1 to 4.
double petElement(const Player& player, Int element);

/// The experience that it takes to reach a star level.
Int starExperience(const cfg::Tables& tables, Int starLevel);

/// The grades of a pet skill form a family, which is levelled as one.
struct SkillFamily {
    Int level = 1;
    Int proficiency = 1;
};
constexpr Int petSkillFamilyId(Int skillId) {
    return skillId / 10 * 10 + 1;
}
SkillFamily petSkillFamily(const Player& player, Int skillId);
constexpr Int petLevelForSkill(Int skillLevel) {
    return (skillLevel - 1) * 10;
}
Int petSkillProficiencyNeeded(const cfg::Tables& tables, Int skillLevel);

/// The values of a skill, numbered from 1; those it does not have are absent.
using PetSkillValues = Numbered<std::optional<double>, 3>;
PetSkillValues petSkillValues(const cfg::Tables& tables, Int skillId, Int skillLevel);

/// What a pet's skills add to its attributes, on top of `sums`.
Keyed<double> petSkillSums(const Subject& who, const petInfo& pet, Keyed<double> sums = {});
Keyed<double> withPetAura(const Player& player, Keyed<double> sums);

}  // namespace lair::formulas
