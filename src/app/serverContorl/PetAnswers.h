#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

class petSkillPanle;

/// Pets that are caught, deployed, trained or released.
class PetAnswers : public Answers {
public:
    explicit PetAnswers(App& context);

private:
    void response_getPetMsg(const proto::response_getPetMsg& answer);

    void caught(const proto::response_getPetMsg& answer);
    void deployed(Int slot, Int petId);
    void withdrawn(const proto::response_getPetMsg& answer);
    void slotOpened(Int slot);
    void refined(const proto::response_getPetMsg& answer);
    void lockToggled(const proto::response_getPetMsg& answer);
    void levelledUp(const proto::response_getPetMsg& answer);
    void starExpGained(const proto::response_getPetMsg& answer);
    void skillLearnt(const proto::response_getPetMsg& answer);
    void skillForgotten(const proto::response_getPetMsg& answer);
    void skillLevelledUp();
    void bookDevoured(const proto::response_getPetMsg& answer);
    void released(const proto::response_getPetMsg& answer);
    void placesBought();

    void skillChanged(const proto::response_getPetMsg& answer, void (petSkillPanle::*celebrate)(Int) const);
    void redrawDeployment(Int slot, Int petId, bool deployed) const;
    void redrawDetail(std::optional<Int> rowOfPet = {}) const;
    /// A deployed pet's battle slot shows its level, stars and quality too.
    void redrawSlotOf(Int petId) const;
    /// Gives the id of the last pet.
    Int store(const proto::response_getPetMsg& answer);
};

}  // namespace lair
