/*
 * Prices extra pet places, finds a pet's best skill with the cost that follows from it, and fills
 * in skill descriptions. Cost and best slot rest on the same grade lookup, in which an empty slot
 * counts as grade 0.
 */
#include "player/formulas/PetTraining.h"

#include "cfg/petSkill_D.h"
#include "player/formulas/Pets.h"
#include "public/cfg/Tables.h"
#include "public/define/ServerKeys.h"
#include "public/text/Text.h"

namespace lair::formulas {
namespace {

Int gradeInSlot(const cfg::Tables& tables, const petInfo& pet, Int slot) {
    return pet.skillMsg[slot] > 0 ? tables.rowOrBlank<cfg::petSkill_D>(pet.skillMsg[slot]).lev : 0;
}

}  // namespace

Int petPlacesPrice(const Player& player) {
    return tbGameConst::petBagBuyZs * (1 + player.value(otherDBMsgID::petMaxBuy));
}

// Returns 0, which is no real slot, when no skill has a grade above 0. Of equal grades the lowest
// slot wins, since only a higher one replaces it.
Int bestSkillSlot(const cfg::Tables& tables, const petInfo& pet) {
    Int best = 0;
    for (Int slot = 1; slot <= kPetSkillSlots; ++slot) {
        if (gradeInSlot(tables, pet, slot) > gradeInSlot(tables, pet, best)) best = slot;
    }
    return best;
}

Int mathCostLJs(const cfg::Tables& tables, const petInfo& pet) {
    const Int grade = gradeInSlot(tables, pet, bestSkillSlot(tables, pet));
    // Grade 1 costs `needNumTL`, and each grade above it adds `needNumTLRation`. Without a graded
    // skill the cost is 0.
    return grade == 0 ? 0 : tbGameConst::needNumTL + (grade - 1) * tbGameConst::needNumTLRation;
}

std::string petSkillDescription(const Subject& who, Int skillId) {
    // The values follow the level that the player has in the skill's family, so the same skill can
    // read differently for two players. A missing value is written as 0.
    const PetSkillValues values = petSkillValues(who.tables, skillId, petSkillFamily(who.player, skillId).level);
    return g_inalienContentByTbNumber(who.tables.rowOrBlank<cfg::petSkill_D>(skillId).dec, "xyz",
                                      {values[1].value_or(0), values[2].value_or(0), values[3].value_or(0)});
}

}  // namespace lair::formulas
