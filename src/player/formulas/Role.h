#pragma once

#include <string>

#include "player/formulas/Subject.h"

// The role: its attributes, how far it may grow and what growing costs.
namespace lair::formulas {

/// An attribute, given by its id or any of its keys. A composite one is (plain + base + add) × (1 + percent / 100).
Figure attribute(const Subject& who, Int key, bool floored = false);

/// The key under which contributions to an attribute gather; nothing for an attribute without a row.
std::optional<Int> contributionKey(const cfg::Tables& tables, Int attribute);
void addContribution(Attributes& attributes, const cfg::Tables& tables, Int attribute, const BigNum& value);
void removeContributions(Attributes& attributes, const cfg::Tables& tables, Int attribute);

double roleAptitude(const Subject& who);
/// What the role has by birth and level of main attribute 1 to 6.
double mainAttribute(const Subject& who, Int attribute);
double mainAttributePerLevel(const Subject& who, Int attribute);

Int maxEvolution(const Player& player);
Int maxLevel(Int evolution);
Int levelForRebirth(const Player& player);

/// So many times the price of the next level.
BigNum levelUpCoins(const Subject& who, Int levels);
Int evolutionMaterials(const Player& player);
Int rebirthMaterials(const Player& player);

/// How a role is introduced.
struct RoleTitle {
    std::string name;
    Int colour = 0;  ///< a palette index
    std::string icon;
    Int quality = 0;
};
RoleTitle roleTitle(const cfg::Tables& tables, Int roleId, Int evolution);
/// The same with the role's name in 【】, as players see each other.
RoleTitle getBossName(const cfg::Tables& tables, Int roleId, Int evolution);

}  // namespace lair::formulas
