#pragma once

#include "platform/ui/Input.h"
#include "platform/ui/Label.h"

namespace lair::ui {

/// A text that the player edits. A press gives it the keyboard; `text` is what has been typed.
class TextInput : public Label {
public:
    explicit TextInput(const Services& services);

    void setText(std::string_view text) override;
    /// The prompt while the field is empty.
    std::string shownText() const override;
    void setPrompt(std::string prompt);
    /// The most characters that can be typed; 0 for no limit.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }
    /// The only characters that can be typed; empty for any.
    void setAllowed(std::string characters) { allowed_ = std::move(characters); }
    /// Called after every edit by the player.
    void onChange(Callback listener) { changed_ = std::move(listener); }
    /// Called when Enter is pressed in a field of one line.
    void onSubmit(Callback listener) { submitted_ = std::move(listener); }

    bool catchesPresses() const override { return true; }
    bool focused() const { return focused_; }
    void setFocused(bool focused);
    void placeCaret(Vec2 screenPoint);
    void insert(std::string_view typed);
    /// Shows at the caret what the input method has not yet committed.
    void setComposition(std::string_view composition);
    void press(Key key);

protected:
    void draw(render::Canvas& canvas, const render::Paint& paint) const override;
    Size naturalSize(const Constraint& constraint) const override;
    Sizing sizing() const override { return Sizing::greedy; }

private:
    struct View;

    View view() const;
    void edit(const std::string& text, std::size_t caret);
    void moveCaret(std::size_t caret);

    std::string prompt_;
    std::string allowed_;
    std::string composition_;
    std::size_t maxLength_ = 0;
    std::size_t caret_ = 0;  ///< In bytes.
    Callback changed_;
    Callback submitted_;
    bool focused_ = false;
    bool caretLit_ = false;
};

}  // namespace lair::ui
