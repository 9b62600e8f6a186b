#pragma once

#include <optional>

#include "app/control/Rules.h"
#include "app/control/combat/batUnitInfo.h"

namespace lair {

namespace cfg {
struct petSkill_D;
}

/// The skills of both sides' pets in an island duel.
class batPetSkillContorlPK {
public:
    explicit batPetSkillContorlPK(const Rules& context) : app(context) {}

    /// The unit is the one that acts, or for `death` the pet that fell, whom its fellows may try to revive. True when
    /// `skillFactory` was for one of the trigger's kinds.
    bool showSkillFactory(openSkillMsg trigger, Int unit);
    /// True when the skill takes the place of the pet's normal attack, which one blocked by an effect does too.
    bool skillFactory(Int kind, Int caster, std::optional<Int> target = {});

private:
    bool tryKinds(openSkillMsg trigger, Int caster, std::optional<Int> target);
    bool startCooldown(batUnitInfo& pet, Int kind) const;
    Targets mathSkillToObj(const cfg::petSkill_D& skill, Int caster, std::optional<Int> given) const;

    const Rules& app;
};

}  // namespace lair
