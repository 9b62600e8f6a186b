/*
 * Puts animated figures, particle sprays and small picture effects into the scene. The calls for
 * figures differ mainly in the resource folder and name they pass to the shared `g_gArmature`, and
 * those for skills and other figures also raise the result to the top. `makeSkeleton` instead
 * creates a figure straight from the animation library and leaves it without a parent. The picture
 * effects are built from images and run as actions, some of which end by removing their own node.
 */
#include "app/common/spare/SpareArmatures.h"

#include "config/Log.h"
#include "platform/anim/Library.h"
#include "platform/core/Errors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Packages.h"
#include "public/define/ZOrders.h"

namespace lair::effects {
namespace {

using anim::Armature;
using scene::Node;
namespace act = scene::act;

ui::Image& addImage(const Frame& app, Node& parent, std::string_view picture, Size size) {
    ui::Image& image = parent.addChild(std::make_shared<ui::Image>(app.packages.services()));
    image.setIcon(picture);
    image.setSize(size);
    return image;
}

}  // namespace

Armature* showHeroArmature(const Frame& app, const std::string& name, Node& parent, const ArmaturePlay& play) {
    return app.g_gArmature->showArmature(name, parent, play, "enemyExport");
}

Armature* showNpcArmature(const Frame& app, const std::string& name, Node& parent, const ArmaturePlay& play) {
    return app.g_gArmature->showArmature(name + "AA", parent, play, "formalMapBB/npcAnimiAA");
}

Armature* showHuoDongArmature(const Frame& app, const std::string& name, Node& parent, const ArmaturePlay& play) {
    return app.g_gArmature->showArmature(name, parent, play, "animationBB/hdAnima");
}

Armature* showBossArmature(const Frame& app, const std::string& name, Node& parent, ArmaturePlay play) {
    // This one figure is shifted by (-260, 260) from where the caller asked; `play` is taken by
    // value, so the caller's copy stays unchanged.
    if (name == "boss_10_fuwenjulongAA") play.position = play.position + Vec2(-260, 260);
    return app.g_gArmature->showArmature(name, parent, play, "formalMapBB/bossAA");
}

Armature* showSkillArmature(const Frame& app, const std::string& name, Node& parent, const ArmaturePlay& play) {
    return showOtherArmature(app, name, parent, play, "skillAnimateBB");
}

Armature* showOtherArmature(const Frame& app, const std::string& name, Node& parent, const ArmaturePlay& play,
                            const std::string& folder) {
    Armature* armature = app.g_gArmature->showArmature(name, parent, play, folder);
    // Null is passed on to the caller, so results of the skill and other calls must be tested
    // before use.
    if (!armature) return nullptr;
    armature->setZOrder(G_maxLocalZOrder);
    armature->setEnginePosition(play.position);
    return armature;
}

// Takes away the one child that the search by name gives, and does nothing when there is none.
void closeArmature(const Node& parent, const std::string& name) {
    if (Node* child = parent.childNamed(name)) child->removeFromParent();
}

// The library's key is the name twice, so "wolf" asks for "wolf/wolf". A `Slip` is logged and
// becomes null, while other exceptions pass through. The caller has to keep the pointer or add the
// figure to a node, as nothing here holds it.
std::shared_ptr<Armature> makeSkeleton(const Frame& app, const std::string& name) {
    std::shared_ptr<Armature> skeleton;
    try {
        skeleton = app.animations.create(name + '/' + name);
    } catch (const Slip& slip) {
        app.log.cclog("cannot make the figure", name, slip.what());
        return nullptr;
    }
    skeleton->setName("skeletonNode");
    skeleton->setScale(0.6F);
    skeleton->onFrameEvent([&log = app.log, name](const std::string& event) { log.cclog(name, event); });
    skeleton->onMovement([&log = app.log, name](Armature&, anim::MovementEvent event, const std::string& movement) {
        log.cclog(name, movement, event);
    });
    return skeleton;
}

// The handler runs each time a movement event of this kind arrives, whichever movement it belongs
// to.
void registerSpEventHandler(Armature& skeleton, anim::MovementEvent kind, Callback handler) {
    skeleton.onMovement([kind, handler](Armature&, anim::MovementEvent event, const std::string&) {
        if (event == kind) handler();
    });
}

Armature* showParticle(const Frame& app, const std::string& name, Node& parent, const ParticleShow& show) {
    // A batched spray goes under a shared child "BatchNode", made on first need. That node keeps
    // the z-order of the showing that made it, while later sprays set only their own.
    Node* holder = show.batched ? parent.childNamed("BatchNode") : &parent;
    if (!holder) {
        holder = &parent.addChild(std::make_shared<Node>());
        holder->setName("BatchNode");
        holder->setSize(parent.size());
        holder->setZOrder(show.zOrder);
    }
    // Must come before the new spray is made, or the search by name could find the new one.
    if (show.replaces) closeArmature(*holder, name);
    Armature* spray =
        app.g_gArmature->showArmature(name, *holder, {.position = show.position, .loop = show.loop}, "lizi");
    if (!spray) return nullptr;
    spray->setZOrder(show.zOrder);
    spray->setScale(show.scale);
    return spray;
}

void levelUpAction(const Frame& app, ui::Widget& icon, bool explode) {
    const Size size = icon.size();
    // A copy of the picture, laid over the icon, grows to 1.6 times its size while it fades, then
    // removes itself; the icon itself does not change.
    addImage(app, icon, icon.icon(), size)
        .runAction(act::sequence({act::parallel({act::scaleTo(0.5, 1.6F), act::fadeTo(0.5, 0)}), act::removeSelf()}));
    if (explode)
        app.g_gArmature->showArmature("FuncShowExplode", icon, {.position = {size.width / 2, size.height / 2}});
}

Node& sparkClipAction(const Frame& app, Node& node, std::string_view titlePicture) {
    // The new title takes the node's place under the same parent, so a node outside a tree is
    // refused before anything changes.
    if (!node.parent()) throw Slip("a node without a parent has no place to give up");
    const Size size = node.size();
    ui::Image& title = addImage(app, *node.parent(), titlePicture, size);
    title.setAnchor(node.anchor());
    title.setPosition(node.position());
    title.setClipsChildren(true);
    // Comes after size, anchor and position have been copied. If the parent held the last
    // reference, `node` is no longer valid from here on, so callers should go on with the returned
    // title.
    node.removeFromParent();

    // For a title of 200 by 40, a streak starts at x = -40 and moves 240 to x = 200, so it crosses
    // the full width, and the clipping hides what lies outside.
    const Vec2 across{size.width + size.height, 0};
    for (const double lag : {0.0, 0.3}) {
        ui::Image& streak = addImage(app, title, "ui://kit/glow", {size.height, size.height});
        streak.setBlend(render::Blend::add);
        streak.setPosition({-size.height, 0});
        // One round takes lag + 1 + 0 + (1 - lag) = 2 seconds whatever the lag, so the two streaks
        // stay 0.3 seconds apart for good.
        streak.runAction(act::forever(act::sequence(
            {act::delay(lag), act::moveBy(1, across), act::moveBy(0, across * -1), act::delay(1 - lag)})));
    }
    return title;
}

}  // namespace lair::effects
