#include "app/gData/tbMsg/petMsg.h"

#include "platform/storage/KeyValueStore.h"
#include "proto/petInfo.h"

namespace lair {

namespace {

constexpr std::string_view kOrderKey = "sortType";

}  // namespace

void petMsg::setpetTbMsgAll(const WireMap<proto::petInfo>& pets) {
    replaceIfSent(player().pets, pets);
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
    if (order == sortType && !rebuild) return sorted_;
    app.store.setInteger(kOrderKey, *order);
    sortType = order;
    return sorted_ = formulas::sortedPets(self(), *order);
}

}  // namespace lair
