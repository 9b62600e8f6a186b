#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/common/Frame.h"
#include "platform/ui/Widget.h"

// Helpers for nodes and buttons that no screen needs at present. Points are engine positions, with y upward.

namespace lair {

// Buttons.

/// Makes a child hide its layout and then call back.
void setCloseBtn(ui::Widget& layout, Callback onClose = {}, std::string_view name = "Button_Return");
void g_btnLoadTextures(ui::Widget& button, std::string_view picture);
void g_SetBtnText(ui::Widget& button, std::string_view text);
void g_SetBtnColor(ui::Widget& button, Color color);
void g_SetBtnFontName(ui::Widget& button, render::Font font);
void g_SetBtnTouch(ui::Widget& button, bool touchable);
void g_SetBtnBright(ui::Widget& button, bool enabled);
void g_SetBtnPressAction(ui::Widget& button, bool shrinks);
void g_SetBtnEnable(ui::Widget& button, bool enabled);
void g_SetBtnEnableAndPress(ui::Widget& button, bool enabled);

// Nodes.

/// Shows only what of the content lies within the stencil's box.
scene::Node& g_setClippingNode(const scene::NodeRef& content, const scene::Node& stencil, scene::Node& parent,
                               Vec2 position = {});
/// Adds the node's light to what lies behind it.
void g_setBlendFuncDstColor(scene::Node& sprite);
void g_loadTexture(ui::Widget& image, std::string_view path);
/// Has the native side fetch a player's head picture into the image.
void setUserHeadIcon(const Frame& app, ui::Widget& image, std::string_view address, Int userId);
/// The anchor counts from the bottom left corner.
void g_setAnchorPoint(scene::Node& node, Vec2 anchor);
/// Under the interface root unless a parent is given.
scene::Node& g_removeFromParentToOther(const Frame& app, scene::Node& node, scene::Node* parent = nullptr,
                                       Vec2 position = {});
/// Shares a width among the bars in proportion to the numbers, end to end from the first bar's place.
void g_tbRationLoadBar(std::span<scene::Node* const> bars, std::span<const double> numbers, float width);
/// Pictures the two nodes in front of everything else, and then removes them.
void g_Screen2(const Frame& app, const scene::NodeRef& node, const scene::NodeRef& extra,
               std::function<void(bool saved, const std::string& path)> done = {});
void RenderTexture_onSaveToFile(const Frame& app, std::string_view name);
void dumpUiWidget(const Frame& app, const scene::Node& root);

// Geometry.

float g_MathPosXY(Vec2 from, Vec2 to);

/// Which of an effect's drawings points from one place to another.
struct EffectDirection {
    std::string_view name = "D";
    float scaleX = 1;      ///< -1 mirrors the drawing.
    int verticalStep = 0;  ///< -1 towards a lower target, 1 towards a higher one.
    float slope = 0;       ///< Horizontal distance to each unit of vertical distance.
};
EffectDirection g_getNmArmatureFxText(Vec2 from, std::optional<Vec2> to, float minOffset = 0);

/// Whether the first node comes within 40 of the second.
bool g_intersectsRect(const scene::Node& first, const scene::Node& second);
struct Nearness {
    bool within;
    Vec2 first;
    Vec2 second;
    float distance;
};
Nearness g_intersectsRect2(const scene::Node& first, const scene::Node& second, float radius);
bool g_intersectsPoint(const scene::Node& node, Vec2 point, Vec2 scale = {1, 1});
/// Two z-orders, in the order of the arguments.
std::pair<int, int> g_contrastLocalZOrder(const scene::Node& first, const scene::Node& second);

}  // namespace lair
