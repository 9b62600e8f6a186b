#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The levels of the role's skills, its comprehension, and the knowledge that it collects.
class RoleSkillAnswers : public Answers {
public:
    explicit RoleSkillAnswers(App& context);

private:
    void response_getRoleSkillMsg(const proto::response_getRoleSkillMsg& answer);

    void comprehensionRaised();
    void levelledUp(const proto::response_getRoleSkillMsg& answer);
    void knowledgeCollected();
};

}  // namespace lair
