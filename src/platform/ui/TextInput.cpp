/*
 * Edits a line or a wrapped text. The typed text, the caret as a byte offset into it, and the
 * input method's composition are kept apart; view merges them and finds a point for each caret
 * place, and both draw and placeCaret use that, so a press lands where the text is seen. Typing
 * and keys change the text through edit, which tells the listener, while setText does not.
 */
#include "platform/ui/TextInput.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace lair::ui {

namespace {

constexpr int kBlinkTag = -2;
constexpr double kBlinkSeconds = 0.5;
constexpr float kCaretWidth = 2;
constexpr Color kPromptColor = Color::rgb(0x8b849a);

// Characters differ in length, so it walks from the start and keeps the last one that begins
// before the offset: in "aé", offset 3 gives 1. Offset 0 gives 0.
std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    std::size_t previous = 0;
    for (std::size_t at = 0; at < offset; at += utf8::firstCharacter(text.substr(at)).size()) previous = at;
    return previous;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    return offset + utf8::firstCharacter(text.substr(offset)).size();
}

}  // namespace

/// The text with the composition in it, character by character, moved so that the caret is in view.
struct TextInput::View {
    struct Stop {
        // In bytes of the text with the composition in it, not of text().
        std::size_t offset;
        Vec2 point;
    };

    std::string text;
    /// Every place at which the caret can stand.
    std::vector<Stop> stops;
    float lineHeight = 0;

    Vec2 pointAt(std::size_t offset) const {
        // The stops are sorted by offset; an offset between two takes the later one, and one past
        // the end takes the last.
        const auto found = std::ranges::lower_bound(stops, offset, {}, &Stop::offset);
        return (found == stops.end() ? stops.back() : *found).point;
    }
};

TextInput::TextInput(const Services& services) : Label(services) {}

void TextInput::setText(std::string_view text) {
    Label::setText(text);
    caret_ = this->text().size();
}

std::string TextInput::shownText() const {
    return text().empty() ? prompt_ : text();
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate();
}

void TextInput::setFocused(bool focused) {
    focused_ = focused;
    // Text not yet committed is dropped; moveCaret then starts or stops the blinking to suit the
    // new focus.
    composition_.clear();
    moveCaret(caret_);
}

void TextInput::moveCaret(std::size_t caret) {
    namespace act = scene::act;
    caret_ = caret;
    caretLit_ = focused_;
    invalidate();
    if (!focused_) return stopAction(kBlinkTag);
    const auto blink = [this] {
        caretLit_ = !caretLit_;
        invalidate();
    };
    runAction(act::forever(act::after(kBlinkSeconds, blink)), kBlinkTag);
}

void TextInput::placeCaret(Vec2 screenPoint) {
    // The stops would count the composition's bytes, which caret_ must not.
    if (!composition_.empty()) return;
    const View shown = view();
    const Vec2 point = worldToLocal(screenPoint) - Vec2{0, shown.lineHeight / 2};
    const auto distance = [point](const View::Stop& stop) {
        // The line is chosen first, and the place along it only among equals.
        return std::pair(std::abs(stop.point.y - point.y), std::abs(stop.point.x - point.x));
    };
    moveCaret(std::ranges::min(shown.stops, {}, distance).offset);
}

void TextInput::edit(const std::string& edited, std::size_t caret) {
    // Backspace at the start, for one, changes nothing and so tells nobody.
    if (edited == text()) return;
    // The setText of this class would send the caret to the end.
    Label::setText(edited);
    moveCaret(caret);
    if (const Callback listener = changed_) listener();
}

void TextInput::insert(std::string_view typed) {
    setComposition({});
    std::string edited = text();
    std::size_t caret = std::min(caret_, edited.size());
    // Counts characters, not bytes, and refused ones take no room: with a limit of 5, "xyz" typed
    // after "abc" gives "abcxy".
    for (std::size_t length = utf8::length(edited); !typed.empty() && (maxLength_ == 0 || length < maxLength_);) {
        const std::string_view character = utf8::firstCharacter(typed);
        typed.remove_prefix(character.size());
        const char32_t code = utf8::codePoint(character);
        // A line break needs a wrapping field; control characters below the space and U+FFFD, the
        // replacement character, are left out.
        const bool printable = code == U'\n' ? style().wraps : code >= U' ' && code != U'\uFFFD';
        if (!printable || (!allowed_.empty() && allowed_.find(character) == allowed_.npos)) continue;
        edited.insert(caret, character);
        caret += character.size();
        ++length;
    }
    edit(edited, caret);
}

void TextInput::setComposition(std::string_view composition) {
    if (composition == composition_) return;
    composition_ = composition;
    moveCaret(caret_);
}

void TextInput::press(Key key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty()) return;
    std::string content = text();
    const std::size_t caret = std::min(caret_, content.size());
    const std::size_t before = previousCharacter(content, caret);
    const std::size_t after = nextCharacter(content, caret);
    switch (key) {
        case Key::backspace: return edit(content.erase(before, caret - before), before);
        case Key::erase: return edit(content.erase(caret, after - caret), caret);
        case Key::left: return moveCaret(before);
        case Key::right: return moveCaret(after);
        case Key::home: return moveCaret(0);
        case Key::end: return moveCaret(content.size());
        case Key::enter:
            // Goes through insert, so the limit and the allowed characters hold for a line break
            // too.
            if (style().wraps) return insert("\n");
            if (const Callback listener = submitted_) listener();
            return;
        case Key::escape: return;
    }
}

TextInput::View TextInput::view() const {
    render::Resources& resources = services().resources;
    const TextStyle& look = style();
    const Rect area = contentArea();
    View view{.text = text(), .lineHeight = resources.lineHeight(look.font)};
    const std::size_t caret = std::min(caret_, view.text.size());
    view.text.insert(caret, composition_);

    Vec2 pen;
    for (std::size_t at = 0; at < view.text.size(); at = nextCharacter(view.text, at)) {
        const char32_t code = utf8::codePoint(utf8::firstCharacter(std::string_view(view.text).substr(at)));
        const float advance = code == U'\n' ? 0 : resources.advance(code, look.font);
        const Vec2 nextLine{0, pen.y + view.lineHeight};
        // A character wider than the whole area still goes at the start of a line, since pen.x is
        // 0 there.
        if (look.wraps && pen.x > 0 && pen.x + advance > area.width) pen = nextLine;
        view.stops.push_back({at, pen});
        pen = code == U'\n' ? nextLine : pen + Vec2{advance, 0};
    }
    // The place after the last character, which also keeps stops from being empty.
    view.stops.push_back({view.text.size(), pen});

    Vec2 shift{area.x, area.y};
    if (!look.wraps) {
        shift.x += aligned(look.align, std::max(0.0F, area.width - pen.x));
        shift.y += aligned(look.verticalAlign, area.height - view.lineHeight);
    }
    if (focused_) {
        const Vec2 atCaret = view.pointAt(caret + composition_.size());
        // With 100 of width and the caret at 130, the text moves left by 32, just enough for the
        // whole caret.
        shift.x -= std::max(0.0F, atCaret.x + kCaretWidth - area.width);
        if (look.wraps) shift.y -= std::max(0.0F, atCaret.y + view.lineHeight - area.height);
    }
    for (View::Stop& stop : view.stops) stop.point = stop.point + shift;
    return view;
}

Size TextInput::naturalSize(const Constraint&) const {
    const Insets& padding = flow().padding;
    return {padding.left + padding.right, services().resources.lineHeight(style().font) + padding.top + padding.bottom};
}

void TextInput::draw(render::Canvas& canvas, const render::Paint& paint) const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): only the background; a field draws its text itself.
    Widget::draw(canvas, paint);
    const TextStyle& look = style();
    const Rect area = contentArea();
    const View shown = view();
    canvas.pushClip(paint, area);
    if (shown.text.empty()) {
        const float width = layOutText(services(), prompt_, look, {}).size.width;
        const Vec2 corner{area.x + aligned(look.align, area.width - width), shown.stops[0].point.y};
        canvas.text(paint, prompt_, corner, look.font, kPromptColor, std::nullopt);
    }
    // The last stop has the text's length as its offset, which ends the loop; find_if falls back
    // to it on the last line.
    for (auto first = shown.stops.begin(); first->offset < shown.text.size();) {
        const auto onLaterLine = [y = first->point.y](const View::Stop& stop) { return stop.point.y > y; };
        const auto end = std::find_if(first, shown.stops.end() - 1, onLaterLine);
        std::string_view line = std::string_view(shown.text).substr(first->offset, end->offset - first->offset);
        if (line.ends_with('\n')) line.remove_suffix(1);
        canvas.text(paint, line, first->point, look.font, look.color, look.outline);
        first = end;
    }
    const Vec2 caret = shown.pointAt(caret_ + composition_.size());
    if (!composition_.empty()) {
        const Vec2 start = shown.pointAt(caret_);
        // A composition that began on an earlier line is underlined on the caret's line only.
        const float left = start.y == caret.y ? start.x : area.x;
        canvas.fill(paint, {left, caret.y + shown.lineHeight - kCaretWidth, caret.x - left, kCaretWidth}, look.color);
    }
    if (caretLit_) canvas.fill(paint, {caret.x, caret.y, kCaretWidth, shown.lineHeight}, look.color);
    canvas.popClip();
}

}  // namespace lair::ui
