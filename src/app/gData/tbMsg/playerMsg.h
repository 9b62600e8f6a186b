#pragma once

#include "app/gData/tbMsg/Store.h"
#include "player/formulas/Pets.h"
#include "player/formulas/Role.h"
#include "player/formulas/RoleSkills.h"
#include "player/formulas/Spirit.h"
#include "player/formulas/Talents.h"

namespace lair {

/// The other side of an island duel. It fetches the occupant's records with eight requests, and once the last is
/// answered it computes their attributes and opens the duel.
class playerMsg {
public:
    explicit playerMsg(const Records& context) : app(context) {}

    /// A fetch that is still under way is given up. While a duel is on show, nothing is fetched.
    void sendGetUserIDMsg(Int userId, Int islandId);

    // The answers, in the order in which they come. Those that no fetch waits for are dropped.

    void saveGetUserIDMsg1(const proto::response_getInitMsg& answer);
    void saveGetUserIDMsg2(const proto::response_getRoleMsg& answer);
    void saveGetUserIDMsg3(const proto::response_getPetMsg& answer);
    void saveGetUserIDMsg4(const proto::response_getEquMsg& answer);
    void saveGetUserIDMsg5(const proto::response_getTianfuMsg& answer);
    void setlyTbMsgAll(const WireMap<proto::spiritSlotInfo>& slots);
    void saveGetUserIDMsg6(const proto::response_getRoleSkillMsg& answer);
    void saveGetUserIDMsg7(const proto::response_geTujianMsg& answer);

    void reloadRoleBaseAttMsg();

    Int toUserID() const { return toUserID_; }
    /// The island of the pending grab.
    Int dyID() const { return dyID_; }
    const std::string& nickname() const { return nickname_; }

    /// The opponent as the formulas take them. With this and `ownSide`, one piece of code serves both sides.
    formulas::Subject side() const { return formulas::opponentOf(ownSide(app), opponent_); }

    // As the player's own stores answer under the same names.

    formulas::Figure getRoleAttValue(Int id, bool floored = false) const {
        return formulas::attribute(side(), id, floored);
    }
    std::optional<Int> getRoleBaseInfoTbMsg(Int key) const { return copyIn(opponent_.roleBaseInfoTbMsg, key); }
    const Slots* getTbInteger(Int id) const { return findIn(opponent_.lists, id); }
    Int getroleSkillTbMsgLev(Int index) const { return formulas::roleSkillLevel(side(), index); }
    double getTianfuOpenValue(Int talent) const { return formulas::talentSum(side(), talent); }

    const Keyed<petInfo>& getpetTbMsg() const { return opponent_.pets; }
    const petInfo* getpetTbMsg(Int id) const { return findIn(opponent_.pets, id); }
    std::optional<double> getPetZZ(Int id) const;
    formulas::PetFigure mathPetBaseAtt(Int level, PetStat stat, double aptitude, Int petId, bool floored = false) const;
    formulas::Figure mathPetAttCe(const petInfo& pet, petAttCeMsg rating, std::optional<Int> level = {}) const {
        return formulas::petRating(side(), pet, rating, level);
    }
    double mathPetAttHurt(Int element) const { return formulas::petElement(opponent_, element); }
    formulas::SkillFamily getpetSkillTbMsgLev(Int skillId) const {
        return formulas::petSkillFamily(opponent_, skillId);
    }
    double mathZhongzhuValue2(Int race) const { return formulas::raceValue(side(), race); }
    double mathZhongzhuValueAtt(Int race, Int kind) const { return formulas::raceBonus(side(), race, kind); }

private:
    enum class Fetch { idle, asked, receiving };

    bool receiving() const { return fetch_ == Fetch::receiving; }
    /// Goes back to waiting when an answer turns out to belong to a fetch that was given up.
    void checkAnswerIsAbout(std::optional<Int> userId);

    const Records& app;
    Player opponent_;
    Fetch fetch_ = Fetch::idle;
    Int toUserID_ = 0;
    Int dyID_ = 0;
    std::string nickname_;
};

}  // namespace lair
