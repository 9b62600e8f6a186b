#pragma once

#include "app/control/Rules.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

/// The raid leader's one skill. Raiders have none.
class batBOSSSkillContorl {
public:
    explicit batBOSSSkillContorl(const Rules& context) : app(context) {}

    bool showSkillFactory(openSkillMsg trigger, Int caster);
    /// True when the skill takes the place of the leader's normal attack, which one blocked by an effect does too.
    /// Neither cooldown nor chance stop a forced cast.
    bool skillFactory(Int kind, Int caster, bool forced = false);

    bool isHSkill(Int kind) const;

private:
    const Rules& app;
};

}  // namespace lair
