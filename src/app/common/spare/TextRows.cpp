/*
 * Positions labels and other nodes by their left edges and splits text that is too long for a row.
 * A node's position refers to its anchor point, so leftOf() and placeLeftEdge() convert between
 * the two, and the rest works in left edges and measured widths. Text must be set before a label
 * is measured or placed. cutToFit() does the splitting, and addLabelLike() makes the labels for
 * what follows.
 */
#include "app/common/spare/TextRows.h"

#include <algorithm>
#include <deque>

#include "platform/core/Utf8.h"
#include "public/number/NumberText.h"
#include "public/text/TextTools.h"

namespace lair {
namespace {

/// A gap or an overshoot below this is not worth splitting a text for.
constexpr float kNegligibleWidth = 30;

float widthOf(const scene::Node& node) {
    return node.size().width;
}

// With an anchor of 0.5, a node 100 wide at x 200 has its left edge at 150.
float leftOf(const scene::Node& node) {
    return node.position().x - node.anchor().x * widthOf(node);
}

void placeLeftEdge(scene::Node& node, float x, float y) {
    node.setPosition({x + node.anchor().x * widthOf(node), y});
}

// The model must already have a parent, which receives the new label. Its position is not copied,
// so callers place the result.
ui::Label& addLabelLike(ui::Label& model, std::string_view text) {
    const auto label = std::make_shared<ui::Label>(model.services());
    label->setStyle(model.style());
    label->setTint(model.tint());
    label->setAnchor(model.anchor());
    label->setText(text);
    return model.parent()->addChild(label);
}

/// Keeps as much of the label's text as fits, one character at the least, and gives the rest.
std::string cutToFit(ui::Label& label, float room) {
    const std::string text = label.text();
    std::size_t kept = utf8::firstCharacter(text).size();
    while (kept < text.size()) {
        const std::size_t longer = kept + utf8::firstCharacter(std::string_view(text).substr(kept)).size();
        label.setText(text.substr(0, longer));
        if (widthOf(label) > room) break;
        kept = longer;
    }
    // A break leaves the label one character too long, so the last length that fitted is set
    // again.
    label.setText(text.substr(0, kept));
    return text.substr(kept);
}

}  // namespace

void g_setString(ui::Label& label, std::string_view text, float width) {
    label.setText(text);
    if (widthOf(label) <= width) return;
    ui::TextStyle style = label.style();
    style.wraps = true;
    label.setStyle(std::move(style));
    ui::Placement placement = label.placement();
    placement.horizontal.size = ui::Length{width};
    label.setPlacement(placement);
}

float g_setTbTexts(std::span<scene::Node* const> nodes, float gap, RowDirection direction) {
    if (nodes.empty()) return 0;
    const bool rightwards = direction == RowDirection::right || direction == RowDirection::rightByCentres;
    const float anchor = direction == RowDirection::right ? 0 : direction == RowDirection::left ? 1 : 0.5F;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const scene::Node& before = *nodes[i - 1];
        scene::Node& node = *nodes[i];
        // The anchor has to be set before placeLeftEdge(), which reads it. The first node keeps
        // its own.
        node.setAnchor({anchor, node.anchor().y});
        // Rightwards with gap 10, a first node with left edge 0 and width 100 puts the next left
        // edge at 110; leftwards, a next node 50 wide starts at -60.
        const float left = leftOf(before) + (rightwards ? widthOf(before) + gap : -widthOf(node) - gap);
        placeLeftEdge(node, left, nodes.front()->position().y);
    }
    return std::abs(nodes.back()->position().x - nodes.front()->position().x);
}

void setIntervalByText(scene::Node& node, scene::Node& text, float gap, float offsetX, bool centre,
                       std::optional<float> x) {
    // For a text from 0 to 100 and a node 40 wide, gap 10 gives 110 and gap -10 gives -50. A
    // positive offsetX moves the node right in both cases.
    const float left = leftOf(text) + gap + offsetX + (gap >= 0 ? widthOf(text) : -widthOf(node));
    placeLeftEdge(node, left, text.position().y);
    if (!centre) return;

    const float from = std::min(left, leftOf(text));
    const float to = std::max(left + widthOf(node), leftOf(text) + widthOf(text));
    const Vec2 shift{x.value_or(text.position().x) - (from + to) / 2, 0};
    node.setPosition(node.position() + shift);
    text.setPosition(text.position() + shift);
}

FlowedTexts g_tbTextConnect(std::span<ui::Label* const> texts, float maxWidth, Vec2 start, Vec2 gap) {
    FlowedTexts flowed;
    Vec2 pen;
    const auto startRow = [&] { pen = {0, flowed.height + gap.y}; };
    for (std::deque waiting(texts.begin(), texts.end()); !waiting.empty();) {
        ui::Label& label = *waiting.front();
        waiting.pop_front();
        // Take maxWidth 200 and a label 100 wide. At pen 180 only 20 are left, so it starts a new
        // row; at 150 it is cut to fit 50; at 120 it overshoots by 20 and stays whole.
        if (pen.x > 0 && widthOf(label) > maxWidth - pen.x && maxWidth - pen.x < kNegligibleWidth) startRow();
        const float room = maxWidth - pen.x;
        const std::string rest = widthOf(label) - room >= kNegligibleWidth ? cutToFit(label, room) : "";

        placeLeftEdge(label, start.x + pen.x, start.y + pen.y);
        flowed.height = std::max(flowed.height, pen.y + label.size().height);
        flowed.widestRow = std::max(flowed.widestRow, pen.x + widthOf(label));
        pen.x += widthOf(label) + gap.x;
        if (rest.empty()) continue;
        // The rest goes to the front, ahead of the texts after it, and may be split again.
        waiting.push_front(flowed.added.emplace_back(&addLabelLike(label, rest)));
        startRow();
    }
    return flowed;
}

TemplateRows g_richText_inalienContent(std::string_view pattern, Int width, std::span<const double> numbers,
                                       ui::Label& first, Vec2 gap) {
    first.setText("");
    TemplateRows laid{.rows = {{&first}}};
    ui::Label* words = &first;
    Int used = 0;
    const auto startRow = [&] {
        laid.rows.emplace_back();
        words = nullptr;
        used = 0;
    };

    while (!pattern.empty()) {
        const std::string_view character = utf8::firstCharacter(pattern);
        pattern.remove_prefix(character.size());
        if (character == "n") {
            startRow();
            continue;
        }
        // Once the numbers run out, an x is laid out as an ordinary letter.
        const bool isNumber = character == "x" && laid.numbers.size() < numbers.size();
        const std::string piece = isNumber ? numberText(numbers[laid.numbers.size()]) : std::string(character);
        // The test on used keeps a piece wider than the whole row from leaving an empty row before
        // it.
        if (used > 0 && used + stringNum(piece).width > width) startRow();
        used += stringNum(piece).width;
        if (isNumber || !words) words = laid.rows.back().emplace_back(&addLabelLike(first, ""));
        words->setText(words->text() + piece);
        // Clearing words makes the next character open a new label, so a number's label holds
        // nothing else.
        if (isNumber) laid.numbers.push_back(std::exchange(words, nullptr));
    }

    Vec2 pen{leftOf(first), first.position().y};
    for (const auto& row : laid.rows) {
        for (float x = pen.x; ui::Label * label : row) {
            placeLeftEdge(*label, x, pen.y);
            x += widthOf(*label) + gap.x;
        }
        pen.y += (row.empty() ? first : *row.back()).size().height + gap.y;
    }
    return laid;
}

}  // namespace lair
