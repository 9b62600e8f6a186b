/*
 * Writes pet records into the player's data and keeps the cooldown entries in step with them:
 * storing, deleting or reloading pets drops the entries concerned. The listing is sorted on demand
 * and then served from `sorted_`.
 */
#include "app/gData/tbMsg/petMsg.h"

#include "platform/storage/KeyValueStore.h"
#include "proto/petInfo.h"

namespace lair {

namespace {

constexpr std::string_view kOrderKey = "sortType";

}  // namespace

void petMsg::setpetTbMsg(const petInfo& pet) {
    player().pets[pet.id] = pet;
    coolTimeSkill_.erase(pet.id);
}

void petMsg::delpetTbMsg(Int id) {
    coolTimeSkill_.erase(id);
    player().pets.erase(id);
}

void petMsg::setpetTbMsgAll(const WireMap<proto::petInfo>& pets) {
    if (!pets) return;
    player().pets = fromWire(pets);
    coolTimeSkill_.clear();
}

void petMsg::returnCooldowns(Int id, Keyed<Int> cooldowns) {
    // A return after the entry was erased finds nothing to assign to, unless `lendCooldowns` has
    // created it again meanwhile.
    if (Keyed<Int>* kept = findIn(coolTimeSkill_, id)) *kept = std::move(cooldowns);
}

std::optional<double> petMsg::getPetZZ(Int id) const {
    const petInfo* pet = getpetTbMsg(id);
    return pet ? std::optional(formulas::petAptitude(self(), *pet)) : std::nullopt;
}

Keyed<double> petMsg::mathSkillAddAttMsg(Int id, Keyed<double> sums) const {
    const petInfo* pet = getpetTbMsg(id);
    return pet ? formulas::petSkillSums(self(), *pet, std::move(sums)) : sums;
}

const std::vector<Int>& petMsg::getSortPetMsg(std::optional<Int> order, bool rebuild) {
    if (!order) order = app.store.getInteger(kOrderKey, petSortType::Lev);
    // An empty `sortType` never equals the filled `order`, so the first call sorts.
    if (order == sortType && !rebuild) return sorted_;
    app.store.setInteger(kOrderKey, *order);
    sortType = order;
    return sorted_ = formulas::sortedPets(self(), *order);
}

}  // namespace lair
