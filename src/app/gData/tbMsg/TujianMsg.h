#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Collection.h"

namespace lair {

/// The collection: the best grade at which the player has had each role, skill, pet and piece of equipment.
class TujianMsg : public Store {
public:
    using Store::Store;

    const Keyed<collectInfo>& getTbTujianMsg() const { return player().collection; }
    const collectInfo* getTbTujianMsg(Int cfgId) const { return findIn(player().collection, cfgId); }
    void setTbTujianMsg(const collectInfo& entry) { player().collection[entry.id] = entry; }
    /// A list that did not come counts as empty.
    void setTbTujianMsgAll(const WireMap<proto::collectInfo>& entries);

    /// Counts the grades of each category anew. The percentages below go by the last count.
    void mathAllpro() { grades_ = formulas::collectedGrades(player()); }
    double progress(CollectionCategory category, Int max) const {
        return formulas::collectionProgress(grades_[static_cast<Int>(category)], max);
    }
    double mathRoleTjPro(Int max) const { return progress(CollectionCategory::roles, max); }
    double mathRoleSkillTjPro(Int max) const { return progress(CollectionCategory::roleSkills, max); }
    double mathPetTjPro(Int max) const { return progress(CollectionCategory::pets, max); }
    double mathPetSkillPro(Int max) const { return progress(CollectionCategory::petSkills, max); }
    double mathEquPro(Int max) const { return progress(CollectionCategory::equipment, max); }
    double mathEquTaoPro() const {
        return progress(CollectionCategory::setPieces, formulas::possibleSetGrades(tables()));
    }

    formulas::SetGrades mathTaoNum(Int pieceId) const { return formulas::setGrades(self(), pieceId); }

private:
    formulas::CollectedGrades grades_{};
};

}  // namespace lair
