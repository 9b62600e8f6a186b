#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Pets.h"

namespace lair {

/// The player's pets, the order in which they are listed, and the aura that strengthens them all.
class petMsg : public Store {
public:
    using Store::Store;

    const Keyed<petInfo>& getpetTbMsg() const { return player().pets; }
    petInfo* getpetTbMsg(Int id) const { return findIn(player().pets, id); }
    void setpetTbMsg(const petInfo& pet);
    void delpetTbMsg(Int id);
    /// A list that did not come changes nothing.
    void setpetTbMsgAll(const WireMap<proto::petInfo>& pets);

    // A pet's skill cooldowns last as long as its record: through a restart or a spell off the field, but not past an
    // answer that replaces the record. The battle borrows them for as long as the pet fights.

    Keyed<Int> lendCooldowns(Int id) { return coolTimeSkill_[id]; }
    /// Those of a record that has been replaced meanwhile are dropped.
    void returnCooldowns(Int id, Keyed<Int> cooldowns);

    /// `kLockedSlot`, `kEmptySlot` or the id of the pet in a battle slot.
    Int isOpenBatIndex(Int slot) const { return player().battleSlot(slot); }
    /// The aptitude; nothing for an unknown id.
    std::optional<double> getPetZZ(Int id) const;
    Keyed<double> mathSkillAddAttMsg(Int id, Keyed<double> sums = {}) const;

    /// The pet ids in a `petSortType`, by default the one that the device remembers. Rows must not jump while the
    /// player works on a pet, so the list is sorted again only for another order or on request, and it may hold the
    /// id of a pet that has gone.
    const std::vector<Int>& getSortPetMsg(std::optional<Int> order = {}, bool rebuild = false);
    /// The order last sorted by. Clearing it makes the next listing sort again.
    std::optional<Int> sortType;

    const Keyed<double>& getTbPetAddAttMsg() const { return player().tbPetAddAttMsg; }
    std::optional<double> getTbPetAddAttMsg(Int key) const { return copyIn(player().tbPetAddAttMsg, key); }
    void addTbPetAddAttMsg(Int key, double value) { player().tbPetAddAttMsg[key] += value; }
    void cleanTbPetAddAttMsg() { player().tbPetAddAttMsg.clear(); }
    Keyed<double> mathTbPetAddAttMsg(Keyed<double> sums) const {
        return formulas::withPetAura(player(), std::move(sums));
    }
    double mathPetAttHurt(Int element) const { return formulas::petElement(player(), element); }

private:
    std::vector<Int> sorted_;
    /// By pet id, for the records that have fought.
    Keyed<Keyed<Int>> coolTimeSkill_;
};

}  // namespace lair
