#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// Equipment that is found, worn, worked on or decomposed.
class EquipmentAnswers : public Answers {
public:
    explicit EquipmentAnswers(App& context);

private:
    void response_getEquMsg(const proto::response_getEquMsg& answer);

    void found(const proto::response_getEquMsg& answer);
    void enhanced(const proto::response_getEquMsg& answer);
    void levelledUp(const proto::response_getEquMsg& answer);
    void lockToggled(const proto::response_getEquMsg& answer);
    void worn(const proto::response_getEquMsg& answer);
    void takenOff(const proto::response_getEquMsg& answer);
    void decomposed(const proto::response_getEquMsg& answer);
    void socketAdded(const proto::response_getEquMsg& answer);
    void runesChanged(const proto::response_getEquMsg& answer, std::string_view outcome);
    void redrawDetails() const;
    /// Comes after the role's recomputation, which counts the worn sets that the bag shows.
    void relistBag() const;
    /// Gives the id of the last piece.
    Int store(const proto::response_getEquMsg& answer);
};

}  // namespace lair
