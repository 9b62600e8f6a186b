/*
 * Turns a text or a pattern with variables into lines and draws them. setText, setTemplate and
 * setVar all end in show, which drops the cached layout and asks for a new arrangement only where
 * the size might change. naturalSize and draw share that cache through layoutFor, so text is laid
 * out again only when it, its style or its constraint has changed.
 */
#include "platform/ui/Label.h"

#include <algorithm>

namespace lair::ui {

namespace {

// Multiplies the channels, with 255 as one: 200 tinted by 128 gives 100. The ink keeps its own
// alpha.
Color tinted(Color color, Color tint) {
    const auto scaled = [](int channel, int by) { return static_cast<std::uint8_t>(channel * by / 255); };
    return {scaled(color.r, tint.r), scaled(color.g, tint.g), scaled(color.b, tint.b), color.a};
}

int brightness(Color color) {
    return (color.r * 30 + color.g * 59 + color.b * 11) / 100;
}

/// Text in a dark outline stands on a dark ground, where deep purples and reds are hard to read: they are lightened.
Color legible(Color ink, std::optional<Color> outline) {
    constexpr int kDarkOutline = 64;
    constexpr int kLeastBrightness = 128;
    // An ink of 60, 0, 120 has brightness 31 and lacks 97, which is added to each channel: 157,
    // 97, 217. Adding the same amount to all three keeps the hue recognisable.
    const int lacking = kLeastBrightness - brightness(ink);
    if (!outline || brightness(*outline) > kDarkOutline || lacking <= 0) return ink;
    const auto lifted = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel + lacking)); };
    return {lifted(ink.r), lifted(ink.g), lifted(ink.b), ink.a};
}

// Replaces fields from left to right. With name unset, "Hi {name=you}!" gives "Hi you!", while
// "{name}" gives nothing. An inserted value is not searched for fields again.
std::string expanded(std::string_view pattern, const std::map<std::string, std::string, std::less<>>& variables) {
    std::string text;
    while (true) {
        const std::size_t open = pattern.find('{');
        const std::size_t close = pattern.find('}', open);
        // Also reached when there is no opening brace, since a search from npos finds nothing. A
        // brace that is never closed is shown as it stands.
        if (close == pattern.npos) return text.append(pattern);
        text += pattern.substr(0, open);
        const std::string_view field = pattern.substr(open + 1, close - open - 1);
        const std::size_t equals = field.find('=');
        if (const auto value = variables.find(field.substr(0, equals)); value != variables.end()) {
            text += value->second;
        } else if (equals != field.npos) {
            text += field.substr(equals + 1);
        }
        pattern.remove_prefix(close + 1);
    }
}

bool isOneLine(std::string_view text, const TextStyle& style) {
    return !style.wraps && text.find('\n') == text.npos;
}

}  // namespace

void Label::setText(std::string_view text) {
    show(text);
    // Without a pattern, the next setVar starts from the text now shown.
    pattern_.reset();
}

void Label::setTemplate(std::string_view pattern) {
    pattern_ = pattern;
    show(expanded(pattern, variables_));
}

void Label::setVar(std::string_view name, std::string_view value) {
    // A plain text becomes the pattern at the first variable, so braces given to setText show
    // literally until then.
    if (!pattern_) pattern_ = text_;
    variables_.insert_or_assign(std::string(name), std::string(value));
    show(expanded(*pattern_, variables_));
}

void Label::show(std::string_view text) {
    if (text == text_) return;
    // Has to compare the old text with the new one, so it comes before the assignment.
    const bool staysOneLine = isOneLine(text_, style_) && isOneLine(text, style_);
    text_ = text;
    layout_.reset();
    invalidate();
    // Where the size cannot change, laying out the text can wait until it is drawn.
    if (!constraint().width || !(constraint().height || staysOneLine)) relayout();
}

void Label::setTextColor(Color color) {
    if (std::exchange(style_.color, color) != color) invalidate();
}

std::string Label::shownText() const {
    return style_.markup ? withoutMarkup(text_) : text_;
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layout_.reset();
    invalidate();
    relayout();
}

const TextLayout& Label::layoutFor(const Constraint& constraint) const {
    // The cache is keyed by the constraint alone. Whatever changes the text or the style must
    // reset layout_, or the old lines would be drawn.
    if (!layout_ || layoutConstraint_ != constraint) layout_ = layOutText(services_, text_, style_, constraint);
    layoutConstraint_ = constraint;
    return *layout_;
}

Size Label::naturalSize(const Constraint& constraint) const {
    const Insets& padding = flow().padding;
    const Size margins{padding.left + padding.right, padding.top + padding.bottom};
    // With the width imposed, one line needs no layout to know its height. The height is that of
    // the full font, even if the text is later shrunk to fit.
    if (constraint.width && isOneLine(text_, style_)) {
        const float line = style_.pictureFont.empty() ? services_.resources.lineHeight(style_.font) : style_.font.size;
        return {*constraint.width, line + margins.height};
    }
    const Size text = layoutFor(constraint.inside(padding)).size;
    return {text.width + margins.width, text.height + margins.height};
}

void Label::draw(render::Canvas& canvas, const render::Paint& paint) const {
    Widget::draw(canvas, paint);
    if (text_.empty()) return;
    const TextLayout& layout = layoutFor(constraint().inside(flow().padding));
    const Rect area = contentArea();
    render::Paint untinted = paint;
    // The ink is tinted by hand below, before legible judges it, so the paint passes on only the
    // tint's alpha; otherwise the colour would be applied twice.
    untinted.tint = {.a = paint.tint.a};
    float y = area.y + aligned(style_.verticalAlign, area.height - layout.size.height);
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.x + aligned(style_.align, area.width - line.width);
        for (const TextLayout::Run& run : line.runs) {
            // Pictures within the text are squares of the laid-out font's size, and take the full
            // tint from the paint.
            if (run.picture) canvas.picture(paint, *run.picture, {left + run.x, y, layout.font.size, layout.font.size});
            if (run.text.empty()) continue;
            const Color ink = legible(tinted(run.color.value_or(style_.color), paint.tint), style_.outline);
            canvas.text(untinted, run.text, {left + run.x, y}, layout.font, ink, style_.outline);
        }
        y += layout.lineHeight + style_.lineGap;
    }
}

}  // namespace lair::ui
