#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The role's attributes and base info, and its levels, evolutions, rebirths and changes.
class RoleAnswers : public Answers {
public:
    explicit RoleAnswers(App& context);

private:
    void response_getRoleMsg(const proto::response_getRoleMsg& answer);

    void replaceAll(const proto::response_getRoleMsg& answer);
    void attributesChanged(const proto::response_getRoleMsg& answer);
    void baseInfoChanged(const proto::response_getRoleMsg& answer);
    void levelledUp(Int levels);
    void evolved();
    void reborn();
    void roleChanged();
    void storeAttributes(const proto::response_getRoleMsg& answer);
};

}  // namespace lair
