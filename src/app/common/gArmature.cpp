/*
 * Finds or makes an armature under a parent node, wires its callbacks and starts it. Both public
 * calls look for a child of the same name when reuse is allowed, fall back to make, and pass the
 * result to start. Paths that loaded are noted in tbArmaturePath_, from which remveArmaturePath
 * unloads them.
 */
#include "app/common/gArmature.h"

#include "config/Log.h"
#include "platform/anim/Library.h"
#include "platform/scene/Stage.h"
#include "public/define/ZOrders.h"

namespace lair {
namespace {

using After = ArmaturePlay::After;

anim::Armature* armatureNamed(const scene::Node& parent, const std::string& name) {
    return dynamic_cast<anim::Armature*>(parent.childNamed(name));
}

void start(anim::Armature& armature, const ArmaturePlay& play) {
    armature.setSpeed(play.speed);
    armature.setVisible(play.index >= 0);
    if (play.onFrameEvent) armature.onFrameEvent([call = play.onFrameEvent](const std::string&) { call(); });
    // Set before play, so that even a start event sent at once reaches it. The closure keeps its
    // own copy of the settings, since the caller's may be a temporary.
    armature.onMovement([play](anim::Armature& self, anim::MovementEvent event, const std::string&) {
        if (event == anim::MovementEvent::start && play.onStart) play.onStart();
        if (event != anim::MovementEvent::complete) return;
        if (play.onEnd) play.onEnd();
        if (play.after == After::remove) return self.removeFromParent();
        if (play.after != After::stay) self.setVisible(false);
    });
    if (play.index >= 0) armature.play(play.index, play.loop);
}

}  // namespace

anim::Armature* gArmature::showArmature(const std::string& name, scene::Node& parent, const ArmaturePlay& play,
                                        const std::string& folder) {
    // A call with remove or hide makes a new armature even beside a kept one. An armature taken up
    // again stays where it was, as only make applies the position here.
    const bool kept = play.after == After::hideForReuse || play.after == After::stay;
    anim::Armature* armature = kept ? armatureNamed(parent, name) : nullptr;
    if (!armature) armature = make(folder + '/' + name, name, parent, play);
    if (armature) start(*armature, play);
    return armature;
}

anim::Armature* gArmature::showArmatureByNums(const std::string& name, scene::Node& parent, const ArmaturePlay& play,
                                              const std::string& instanceName, bool alwaysNew) {
    const std::string& instance = instanceName.empty() ? name : instanceName;
    anim::Armature* armature = alwaysNew ? nullptr : armatureNamed(parent, instance);
    if (!armature) armature = make("animation/" + name, instance, parent, play);
    if (!armature) return nullptr;
    armature->setEnginePosition(play.position);
    armature->setZOrder(G_maxLocalZOrder);
    start(*armature, play);
    return armature;
}

void gArmature::remveArmaturePath() {
    for (const std::string& path : tbArmaturePath_) app.animations.unload(path);
}

anim::Armature* gArmature::make(const std::string& path, const std::string& instanceName, scene::Node& parent,
                                const ArmaturePlay& play) {
    try {
        anim::Armature& armature = parent.addChild(app.animations.create(path));
        // Reached only when create succeeded, so a path that failed is never unloaded.
        tbArmaturePath_.insert(path);
        armature.setName(instanceName);
        armature.setEnginePosition(play.position);
        return &armature;
    } catch (const Slip& slip) {
        app.log.cclog("cannot play the effect", path, slip.what());
        // Waiting a frame lets the caller receive its null before onEnd runs; the call is tied to
        // the parent's lifetime.
        if (play.onEnd) app.stage.nextFrame(parent.lifetime(), play.onEnd);
        return nullptr;
    }
}

}  // namespace lair
