/*
 * Wraps widget and node calls under short names, and adds some layout, logging and geometry
 * helpers. The button setters build on one another, from touch and greying up to both with press
 * feedback. The geometry functions only read places and sizes and return a result, so they change
 * no node. Nothing is kept here between calls.
 */
#include "app/common/spare/SpareNodes.h"

#include <numbers>

#include "app/common/Nodes.h"
#include "config/Log.h"
#include "platform/host/NativeHost.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Label.h"

namespace lair {

using scene::Node;

// Buttons.

void setCloseBtn(ui::Widget& layout, Callback onClose, std::string_view name) {
    layout.child(name).onClick([&layout, onClose] {
        // Hides before calling back, so `onClose` may show the layout again and have it stay
        // visible.
        layout.setVisible(false);
        if (onClose) onClose();
    });
}

void g_btnLoadTextures(ui::Widget& button, std::string_view picture) {
    button.setIcon(picture);
}

void g_SetBtnText(ui::Widget& button, std::string_view text) {
    button.setText(text);
}

void g_SetBtnColor(ui::Widget& button, Color color) {
    button.setTextColor(color);
}

void g_SetBtnFontName(ui::Widget& button, render::Font font) {
    auto& title = button.child<ui::Label>("title");
    // Works on a copy of the whole style, so size, colour and the rest survive the change of font.
    // The button needs a label child named "title".
    ui::TextStyle style = title.style();
    style.font = font;
    title.setStyle(std::move(style));
}

void g_SetBtnTouch(ui::Widget& button, bool touchable) {
    button.setTouchable(touchable);
}

// Changes the look only; a greyed button still takes touches unless `g_SetBtnTouch` turns them off
// too.
void g_SetBtnBright(ui::Widget& button, bool enabled) {
    button.setGreyed(!enabled);
}

void g_SetBtnPressAction(ui::Widget& button, bool shrinks) {
    button.setPressFeedback(shrinks);
}

void g_SetBtnEnable(ui::Widget& button, bool enabled) {
    g_SetBtnTouch(button, enabled);
    g_SetBtnBright(button, enabled);
}

void g_SetBtnEnableAndPress(ui::Widget& button, bool enabled) {
    g_SetBtnEnable(button, enabled);
    g_SetBtnPressAction(button, enabled);
}

// Nodes.

Node& g_setClippingNode(const scene::NodeRef& content, const Node& stencil, Node& parent, Vec2 position) {
    Node& clip = parent.addChild(std::make_shared<Node>());
    clip.setZOrder(1);
    clip.setSize(stencil.size());
    clip.setAnchor(stencil.anchor());
    clip.setEnginePosition(position);
    clip.setClipsChildren(true);
    clip.addChild(content).setZOrder(10);
    return clip;
}

void g_setBlendFuncDstColor(Node& sprite) {
    sprite.setBlend(render::Blend::add);
}

void g_loadTexture(ui::Widget& image, std::string_view path) {
    image.setPlacement({});
    image.setIcon(path);
}

void setUserHeadIcon(const Frame& app, ui::Widget& image, std::string_view address, Int userId) {
    // The handler holds the image by reference and the download may end later, so it is tied to
    // the image's lifetime.
    const auto show = image.lifetime().guard([&image](const std::string& file) { image.setIcon(file); });
    app.host.API_DownLoadImg(concat(address, "?", userId, "=", userId, ".jpg"), show, numberText(userId));
}

void g_setAnchorPoint(Node& node, Vec2 anchor) {
    // The node's own anchor counts from the top, so the height is flipped: {0, 0} becomes {0, 1}.
    node.setAnchor({anchor.x, 1 - anchor.y});
}

// The node must already be held by a shared pointer, as `shared_from_this` requires. The position
// is taken in the new parent's space and the old place is not converted.
Node& g_removeFromParentToOther(const Frame& app, Node& node, Node* parent, Vec2 position) {
    (parent ? *parent : interfaceRoot(app)).addChild(node.shared_from_this()).setEnginePosition(position);
    return node;
}

// With a width of 200, the numbers 1 and 3 give bars of 50 and 150. Numbers without a bar still
// count towards the sum, so part of the width then stays free.
void g_tbRationLoadBar(std::span<Node* const> bars, std::span<const double> numbers, float width) {
    double sum = 0;
    for (const double number : numbers) sum += number;
    // Also keeps the division below from a sum of zero; the bars are then left as they were.
    if (bars.empty() || sum <= 0) return;
    Vec2 place = bars.front()->position();
    for (std::size_t index = 0; index < std::min(bars.size(), numbers.size()); ++index) {
        Node& bar = *bars[index];
        bar.setSize({static_cast<float>(width * numbers[index] / sum), bar.size().height});
        // Anchored at the left edge, so that `place` marks where each bar begins and adding its
        // width gives the next one.
        g_setAnchorPoint(bar, {0, 0});
        bar.setPosition(place);
        place.x += bar.size().width;
    }
}

void g_Screen2(const Frame& app, const scene::NodeRef& node, const scene::NodeRef& extra,
               std::function<void(bool, const std::string&)> done) {
    const auto both = std::make_shared<Node>();
    app.stage.scene().addChild(both).addChild(node);
    if (extra) both->addChild(extra);
    g_Screen(app, both, std::move(done));
}

// Only logs the name; no file is written here.
void RenderTexture_onSaveToFile(const Frame& app, std::string_view name) {
    app.log.cclog("RenderTexture_onSaveToFile", name);
}

// Lists the direct children with their places from 0, and goes no deeper.
void dumpUiWidget(const Frame& app, const Node& root) {
    app.log.print(root.name());
    app.log.print("{");
    for (Int place = 0; const auto& child : root.children()) app.log.print(concat("    ", place++, " ", child->name()));
    app.log.print("}");
}

// Geometry.

float g_MathPosXY(Vec2 from, Vec2 to) {
    return (to - from).length();
}

// From {0, 0} to {100, -100} the angle is 45 degrees, which gives "LU", mirrored as the target
// lies to the right, with a vertical step of -1 and a slope of 1. A missing target or one at the
// same place gives the defaults.
EffectDirection g_getNmArmatureFxText(Vec2 from, std::optional<Vec2> to, float minOffset) {
    if (!to || *to == from) return {};
    const float across = std::abs(to->x - from.x);
    const float along = std::abs(to->y - from.y);
    const bool lower = to->y < from.y;
    // Measured from the vertical: 0 is straight up or down and 90 is level.
    const float degrees = std::atan2(across, along) * 180 / std::numbers::pi_v<float>;
    const bool upright = degrees <= 15;
    const bool level = degrees >= 75;

    EffectDirection direction;
    direction.name = level ? "L" : upright ? (lower ? "U" : "D") : (lower ? "LU" : "DL");
    if (!upright && to->x > from.x) direction.scaleX = -1;
    if (!level && along >= minOffset) direction.verticalStep = lower ? -1 : 1;
    // On a level line the plain distance stands in for the slope, which avoids dividing by zero.
    if (across >= minOffset) direction.slope = along == 0 ? across : across / along;
    return direction;
}

bool g_intersectsRect(const Node& first, const Node& second) {
    constexpr float kReach = 40;
    const Rect box = first.worldBounds();
    const Rect other = second.worldBounds();
    // The corner moves back by 40, so each side grows by twice that to reach 40 beyond the far
    // edge too.
    const Rect target{other.x - kReach, other.y - kReach, other.width + 2 * kReach, other.height + 2 * kReach};
    // Tests nine points of the first box: corners, middles of the edges and centre. The arguments
    // are therefore not interchangeable.
    for (const float x : {box.x, box.centre().x, box.right()}) {
        for (const float y : {box.y, box.centre().y, box.bottom()}) {
            if (target.contains({x, y})) return true;
        }
    }
    return false;
}

// Compares the distance between the two positions with the radius, the radius itself included; the
// nodes' sizes play no part.
Nearness g_intersectsRect2(const Node& first, const Node& second, float radius) {
    const float distance = g_MathPosXY(first.enginePosition(), second.enginePosition());
    return {distance <= radius, first.enginePosition(), second.enginePosition(), distance};
}

// Takes the position as the box's lower left corner, whatever the anchor, and uses the given
// scale, not the node's. A node of 100 by 50 at {10, 20} with a scale of {2, 1} spans 10 to 210
// across and 20 to 70 upward.
bool g_intersectsPoint(const Node& node, Vec2 point, Vec2 scale) {
    const Vec2 corner = node.enginePosition();
    return Rect{corner.x, corner.y, node.size().width * scale.x, node.size().height * scale.y}.contains(point);
}

// The second gets 101 only if it stands strictly higher; at equal heights the first does.
std::pair<int, int> g_contrastLocalZOrder(const Node& first, const Node& second) {
    return second.enginePosition().y > first.enginePosition().y ? std::pair(100, 101) : std::pair(101, 100);
}

}  // namespace lair
