#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/Label.h"

// Placing texts by hand. The screens leave that to their packages, so none needs these at present.
namespace lair {

/// Sets the text, and wraps it when it is wider than `width`.
void g_setString(ui::Label& label, std::string_view text, float width);

enum class RowDirection { right, left, rightByCentres, leftByCentres };
/// Lines the nodes up beside the first, and gives how far the last one's place lies from the first one's.
float g_setTbTexts(std::span<scene::Node* const> nodes, float gap, RowDirection direction = RowDirection::right);

/// Puts a node to the right of a text, or to its left for a negative gap. With `centre`, the pair is then centred on
/// `x`, by default the text's former place.
void setIntervalByText(scene::Node& node, scene::Node& text, float gap, float offsetX = 0, bool centre = false,
                       std::optional<float> x = {});

struct FlowedTexts {
    float height = 0;
    /// The second halves of the texts that were split. They join their first halves' parents.
    std::vector<ui::Label*> added;
    float widestRow = 0;
};
/// Flows texts from left to right and wraps them into rows of at most `maxWidth`.
FlowedTexts g_tbTextConnect(std::span<ui::Label* const> texts, float maxWidth, Vec2 start, Vec2 gap);

struct TemplateRows {
    std::vector<std::vector<ui::Label*>> rows;
    std::vector<ui::Label*> numbers;
};
/// Lays a template out as rows of labels that begin with `first` and share its parent and look. Each "x" is a label
/// of its own with the next number, and each "n" starts a row. A row holds `width` ASCII characters.
TemplateRows g_richText_inalienContent(std::string_view pattern, Int width, std::span<const double> numbers,
                                       ui::Label& first, Vec2 gap);

}  // namespace lair
