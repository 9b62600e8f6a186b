#pragma once

#include <string>

#include "app/common/gArmature.h"
#include "platform/ui/Widget.h"

// The ways to play an effect that no screen needs at present. Each gives null for an effect that is missing.

namespace lair::effects {

// `showArmature` from a folder of its own.
anim::Armature* showHeroArmature(const Frame& app, const std::string& name, scene::Node& parent,
                                 const ArmaturePlay& play = {});
anim::Armature* showNpcArmature(const Frame& app, const std::string& name, scene::Node& parent,
                                const ArmaturePlay& play = {});
anim::Armature* showHuoDongArmature(const Frame& app, const std::string& name, scene::Node& parent,
                                    const ArmaturePlay& play = {});
anim::Armature* showBossArmature(const Frame& app, const std::string& name, scene::Node& parent,
                                 ArmaturePlay play = {});

// The same over the parent's other children, and placed anew at every call.
anim::Armature* showSkillArmature(const Frame& app, const std::string& name, scene::Node& parent,
                                  const ArmaturePlay& play = {});
anim::Armature* showOtherArmature(const Frame& app, const std::string& name, scene::Node& parent,
                                  const ArmaturePlay& play = {}, const std::string& folder = "animationBB");
void closeArmature(const scene::Node& parent, const std::string& name);

/// A figure from a folder named after it, which logs its events. It is not yet playing and has no parent.
std::shared_ptr<anim::Armature> makeSkeleton(const Frame& app, const std::string& name);
/// Takes the place of the figure's earlier handler.
void registerSpEventHandler(anim::Armature& skeleton, anim::MovementEvent kind, Callback handler);

struct ParticleShow {
    Vec2 position{};
    int zOrder = 100;
    float scale = 1;
    bool loop = false;
    bool batched = false;   ///< Hangs under a node "BatchNode".
    bool replaces = false;  ///< Removes an earlier child of the same name.
};
anim::Armature* showParticle(const Frame& app, const std::string& name, scene::Node& parent,
                             const ParticleShow& show = {});

/// A copy of the icon swells and fades over it, with an explosion if asked.
void levelUpAction(const Frame& app, ui::Widget& icon, bool explode = false);
/// Puts a title picture in the node's place, and sweeps two streaks of light across it for ever.
scene::Node& sparkClipAction(const Frame& app, scene::Node& node, std::string_view titlePicture);

}  // namespace lair::effects
