#pragma once

#include <set>
#include <string>

#include "app/common/Frame.h"
#include "platform/anim/Armature.h"

namespace lair {

/// How an effect is played: `{.position = {80, 160}, .speed = 1.5}`.
struct ArmaturePlay {
    /// What becomes of the armature when its movement completes.
    enum class After {
        remove,
        hide,
        hideForReuse,  ///< `showArmature` takes it up again the next time.
        stay,          ///< Stays visible, and is taken up again too.
    };

    Vec2 position{};  ///< An engine position: from the parent's bottom left corner, y upward.
    float speed = 1;
    int index = 0;  ///< The movement. Below 0 nothing plays and the armature is hidden.
    bool loop = false;
    After after = After::remove;
    Callback onEnd{};
    Callback onStart{};
    Callback onFrameEvent{};
};

/// Plays the short keyframed effects of `res/effects` on a node. A missing effect is logged and gives null, and its
/// `onEnd` still runs, so that nothing waits for it for ever.
class gArmature {
public:
    explicit gArmature(const Frame& context) : app(context) {}

    /// Plays the effect among the parent's other children, on a new armature unless an earlier one was kept.
    anim::Armature* showArmature(const std::string& name, scene::Node& parent, const ArmaturePlay& play = {},
                                 const std::string& folder = "animation");

    /// Plays the effect over the parent's other children. An armature of the same instance name, which is the effect's
    /// own unless given, starts again instead, unless `alwaysNew` is set.
    anim::Armature* showArmatureByNums(const std::string& name, scene::Node& parent, const ArmaturePlay& play = {},
                                       const std::string& instanceName = {}, bool alwaysNew = false);

    /// Unloads every effect played so far.
    void remveArmaturePath();

private:
    anim::Armature* make(const std::string& path, const std::string& instanceName, scene::Node& parent,
                         const ArmaturePlay& play);

    const Frame& app;
    std::set<std::string> tbArmaturePath_;
};

}  // namespace lair
