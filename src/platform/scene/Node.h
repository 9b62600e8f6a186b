#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Action.h"

namespace lair::scene {

class Stage;
class Node;
struct RunningAction;
using NodeRef = std::shared_ptr<Node>;

/// A box in the scene graph. A parent owns its children and draws them over itself, by z-order and then in the order
/// in which they were added. A removed node lives to the end of the frame, so it may be removed from its own callback.
///
/// Positions count from the parent's top left corner with y downward. Actions think the other way up: they move the
/// *engine position*, which counts from the parent's bottom left corner with y upward.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Node* parent() const { return parent_; }
    /// Null while the node is not part of the running scene.
    Stage* stage() const { return stage_; }
    std::span<const NodeRef> children() const { return children_; }
    Node* childNamed(std::string_view name) const;

    /// Puts the child in front of its siblings of the same z-order. A child that already has a parent, this one
    /// included, moves here and keeps its actions.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        T& added = *child;
        adopt(child);
        return added;
    }
    /// Makes room for that many children in all, for a builder that knows how many are coming.
    void reserveChildren(std::size_t count) { children_.reserve(count); }
    /// Takes the node out, stops the actions of its whole subtree and ends their lifetimes.
    void removeFromParent();
    void removeAllChildren();

    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Ends when the node, or an ancestor, is removed.
    const Lifetime& lifetime() const { return lifetime_; }

    // Place and look.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    Vec2 enginePosition() const;
    void setEnginePosition(Vec2 position);
    Size size() const { return size_; }
    void setSize(Size size);
    /// The point of the box that `position` places, as fractions of the size from the top left corner.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// The point of the box that scaling and turning leave in place; the centre unless set.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    /// From 0 to 1. Like tint, greying and blending, it passes on to the children.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    Color tint() const { return tint_; }
    void setTint(Color tint);
    bool greyed() const { return greyed_; }
    void setGreyed(bool greyed);
    void setBlend(render::Blend blend);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// On the stage, and visible together with all its ancestors.
    bool shown() const;
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips);
    /// A promise to paint over the whole box. While that fills the parent, the siblings behind are not drawn, and
    /// their changes cost no frame.
    void setOpaque(bool opaque);

    // Between the node's own box and the design screen, both with y downward.

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 localToWorld(Vec2 point) const { return toScreen().apply(point); }
    Vec2 worldToLocal(Vec2 point) const { return toScreen().inverse().apply(point); }
    Rect worldBounds() const;

    // Actions. They advance while the node is on the stage, hidden or not.

    static constexpr int kUntagged = -1;
    /// A tagged action replaces the one running under the same tag, also from inside that one's callback.
    void runAction(Action action, int tag = kUntagged);
    void stopAction(int tag);
    void stopAllActions();
    bool isRunning(int tag) const;

    /// Draws the node and its subtree.
    void render(render::Canvas& canvas, const render::Paint& inherited) const;

protected:
    virtual void draw(render::Canvas&, const render::Paint&) const {}
    virtual void onResized() {}
    virtual void onVisibilityChanged() {}
    /// Tells the stage that the picture has changed, if the node is part of it.
    void invalidate() const;

private:
    friend class Stage;

    void adopt(NodeRef child);
    void unlink();
    void enter(Stage* stage);
    void retire();
    bool hidesSiblingsBehind() const;
    std::span<const NodeRef> uncoveredChildren() const;
    bool inPicture() const;
    Vec2 flipped(Vec2 point) const;
    template <class Value>
    bool change(Value& property, Value value);

    std::string name_;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<NodeRef> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Lifetime lifetime_;
    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 pivot_{0.5, 0.5};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = 1;
    Color tint_;
    int zOrder_ = 0;
    render::Blend blend_ = render::Blend::normal;
    bool greyed_ = false;
    bool visible_ = true;
    bool clipsChildren_ = false;
    bool opaque_ = false;
};

}  // namespace lair::scene
