#pragma once

#include "app/common/Frame.h"
#include "platform/core/Int.h"
#include "platform/scene/Node.h"

namespace lair {

/// Where a skill is cast from and at, in the points of the layer that shows its clip.
struct SkillCast {
    Vec2 caster;
    Vec2 target;
    /// Tells which half of the field a clip for a whole side covers.
    bool byPlayer = true;
};

/// The row of `animaEffct_D` that shows a role's or a pet's skill; 0 when it has none.
Int clipOfSkill(const Frame& app, Int skillId);

/// Plays a row of `animaEffct_D` once, with its sound. A missing row plays nothing.
void playSkillClip(const Frame& app, scene::Node& layer, Int clipId, const SkillCast& cast);
/// The sound alone.
void playSkillSound(const Frame& app, Int clipId);

}  // namespace lair
