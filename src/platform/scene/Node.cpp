/*
 * Keeps the scene tree, places and draws its boxes, and owns their actions. Adding, moving and
 * reordering all pass through `adopt`, which keeps siblings sorted by z-order and passes the stage
 * down the subtree. Setters report real changes to `invalidate`, which asks the stage for a new
 * frame only if the node can be seen. Drawing and that test share `uncoveredChildren`, so what is
 * skipped as covered costs no redraw either. The stage shares running actions with the node, so
 * stopping one means setting its flag.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/ActionRun.h"
#include "platform/scene/Stage.h"

namespace lair::scene {

namespace {

// Treats `by` as a fraction of 255 and rounds down: 128 scaled by 128 gives 64.
std::uint8_t scaled(std::uint8_t channel, int by) {
    return static_cast<std::uint8_t>(channel * by / 255);
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A running action holds a plain pointer to this node and may be shared with the stage, so it
    // must be marked before the node goes.
    stopAllActions();
    // A child may be held elsewhere and outlive this node.
    for (const NodeRef& child : children_) child->parent_ = nullptr;
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::adopt(NodeRef child) {
    // Must come before the search for a place, since the child may already be in this very list.
    child->unlink();
    child->parent_ = this;
    child->enter(stage_);
    // The first place after equal z-orders: among 0, 0, 1, a new 0 goes third.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    (*children_.insert(place, std::move(child)))->invalidate();
}

void Node::unlink() {
    if (!parent_) return;
    // Needs the parent link and the place among the siblings, so it comes before both are undone.
    invalidate();
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // This may drop the list's last reference to the node. Callers therefore hold one of their own
    // throughout.
    siblings.erase(std::ranges::find(siblings, this, &NodeRef::get));
}

void Node::enter(Stage* stage) {
    // A move within the same stage ends here, so its actions are not scheduled a second time.
    if (stage_ == stage) return;
    stage_ = stage;
    if (stage) {
        for (const auto& action : actions_) stage->schedule(action);
    }
    for (const NodeRef& child : children_) child->enter(stage);
}

// Children stay attached to the removed node, but the whole subtree loses its stage, its actions
// and its lifetime.
void Node::retire() {
    stage_ = nullptr;
    stopAllActions();
    lifetime_.end();
    for (const NodeRef& child : children_) child->retire();
}

void Node::removeFromParent() {
    if (!parent_) return;
    const NodeRef self = shared_from_this();
    // Must come before `retire`, which clears `stage_`.
    if (stage_) stage_->releaseLater(self);
    unlink();
    retire();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZOrder(int zOrder) {
    // Adopting the node again re-sorts it, and puts it in front of siblings that share its new
    // z-order.
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->adopt(shared_from_this());
}

template <class Value>
bool Node::change(Value& property, Value value) {
    if (property == value) return false;
    property = value;
    invalidate();
    return true;
}

void Node::setPosition(Vec2 position) {
    change(position_, position);
}
void Node::setAnchor(Vec2 anchor) {
    change(anchor_, anchor);
}
void Node::setPivot(Vec2 pivot) {
    change(pivot_, pivot);
}
void Node::setScale(Vec2 scale) {
    change(scale_, scale);
}
void Node::setRotation(float degrees) {
    change(rotation_, degrees);
}
void Node::setOpacity(float opacity) {
    // Clamped before the comparison, so setting 1.5 on a node at full opacity changes nothing.
    change(opacity_, std::clamp(opacity, 0.0F, 1.0F));
}
void Node::setTint(Color tint) {
    change(tint_, tint);
}
void Node::setGreyed(bool greyed) {
    change(greyed_, greyed);
}
void Node::setBlend(render::Blend blend) {
    change(blend_, blend);
}
void Node::setClipsChildren(bool clips) {
    change(clipsChildren_, clips);
}
void Node::setOpaque(bool opaque) {
    change(opaque_, opaque);
}

void Node::setSize(Size size) {
    if (change(size_, size)) onResized();
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    // Asked of the parent, because a node that has just been hidden no longer counts as in the
    // picture.
    if (parent_) parent_->invalidate();
    onVisibilityChanged();
}

// Its own inverse, so it serves both directions: in a parent 600 high, 100 becomes 500 and 500
// becomes 100. Without a parent the height counts as 0.
Vec2 Node::flipped(Vec2 point) const {
    return {point.x, (parent_ ? parent_->size_.height : 0) - point.y};
}

Vec2 Node::enginePosition() const {
    return flipped(position_);
}

void Node::setEnginePosition(Vec2 position) {
    setPosition(flipped(position));
}

bool Node::shown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return stage_ != nullptr;
}

// Expects a parent. A turned node never counts, so comparing two opposite corners is enough: in a
// parent of 800 by 600, a box from (-10, -10) to (810, 610) covers it.
bool Node::hidesSiblingsBehind() const {
    if (!opaque_ || !visible_ || opacity_ < 1 || rotation_ != 0) return false;
    const Transform map = toParent();
    const Vec2 farCorner = map.apply({size_.width, size_.height});
    return map.tx <= 0 && map.ty <= 0 && farCorner.x >= parent_->size_.width && farCorner.y >= parent_->size_.height;
}

std::span<const NodeRef> Node::uncoveredChildren() const {
    // Searches from the front. The rearmost child is not tested, as it has nothing behind it. If
    // the third of four children covers the parent, the last two remain.
    for (std::size_t place = children_.size(); place > 1; --place) {
        if (children_[place - 1]->hidesSiblingsBehind()) return children().subspan(place - 1);
    }
    return children_;
}

bool Node::inPicture() const {
    if (!visible_ || !parent_) return visible_;
    if (!parent_->inPicture()) return false;
    const auto uncovered = parent_->uncoveredChildren();
    return std::ranges::find(uncovered, this, &NodeRef::get) != uncovered.end();
}

void Node::invalidate() const {
    // The cheap tests come first; `inPicture` climbs the ancestors and searches their children.
    if (stage_ && !stage_->needsRedraw() && inPicture()) stage_->invalidate();
}

Transform Node::toParent() const {
    Transform map{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        map = Transform{cosine, sine, -sine, cosine} * map;
    }
    const Vec2 pivot{pivot_.x * size_.width, pivot_.y * size_.height};
    const Vec2 corner = position_ - Vec2{anchor_.x * size_.width, anchor_.y * size_.height};
    // Shifts the box so that the pivot lands where it was before scaling and turning. A box of 100
    // by 100 at the origin, doubled about its centre, starts at (-50, -50).
    const Vec2 origin = corner + (pivot - map.apply(pivot));
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

// Adds up the box's two edges as vectors; their negative parts move the corner. Turned by 90
// degrees, a box of 100 by 50 extends 50 to the left of its mapped corner and is 50 wide and 100
// high.
Rect Node::worldBounds() const {
    const Transform map = toScreen();
    const Vec2 across = Vec2{map.a, map.b} * size_.width;
    const Vec2 down = Vec2{map.c, map.d} * size_.height;
    return {map.tx + std::min(across.x, 0.0F) + std::min(down.x, 0.0F),
            map.ty + std::min(across.y, 0.0F) + std::min(down.y, 0.0F), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

void Node::runAction(Action action, int tag) {
    if (tag != kUntagged) stopAction(tag);
    // Stopped actions are swept out here, since `stopAction` only marks them.
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
    auto run = action.step().start();
    // Moving the action leaves its step where it is on the heap, so the run's reference to the
    // recipe still holds.
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{this, tag, std::move(action), std::move(run)}));
    if (stage_) stage_->schedule(actions_.back());
}

void Node::stopAction(int tag) {
    for (const auto& action : actions_) action->stopped |= action->tag == tag;
}

void Node::stopAllActions() {
    // The list is emptied before the marking begins.
    for (const auto& action : std::exchange(actions_, {})) action->stopped = true;
}

bool Node::isRunning(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& action) { return action->tag == tag && !action->stopped; });
}

// Passes the combined paint down the tree. Alpha multiplies at each level: opacity 0.5 inside
// opacity 0.5 gives 127 and then 63.
void Node::render(render::Canvas& canvas, const render::Paint& inherited) const {
    if (!visible_ || opacity_ == 0) return;
    const Color above = inherited.tint;
    const render::Paint paint{
        .transform = inherited.transform * toParent(),
        .tint = {scaled(above.r, tint_.r), scaled(above.g, tint_.g), scaled(above.b, tint_.b),
                 scaled(above.a, static_cast<int>(static_cast<float>(tint_.a) * opacity_))},
        .greyed = inherited.greyed || greyed_,
        .blend = blend_ == render::Blend::normal ? inherited.blend : blend_,
    };
    draw(canvas, paint);
    // Pushed after `draw`, so the clip limits the children but not the node's own drawing. Each
    // push needs its pop below.
    if (clipsChildren_) canvas.pushClip(paint, {0, 0, size_.width, size_.height});
    for (const NodeRef& child : uncoveredChildren()) child->render(canvas, paint);
    if (clipsChildren_) canvas.popClip();
}

}  // namespace lair::scene
