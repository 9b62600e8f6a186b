#pragma once

#include <map>

#include "platform/ui/TextLayout.h"
#include "platform/ui/Widget.h"

namespace lair::ui {

/// A text. It is as large as its content unless given a size, and then shrinks its font rather than overflow.
class Label : public Widget {
public:
    explicit Label(const Services& services) : services_(services) {}

    /// With the variables filled in, and any markup still there.
    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    /// Shows a text with variables: "{name}", or "{name=shown until set}".
    void setTemplate(std::string_view pattern);
    void setVar(std::string_view name, std::string_view value) override;
    void setTextColor(Color color) override;
    /// The text as the player reads it.
    virtual std::string shownText() const;

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    const Services& services() const { return services_; }

protected:
    void draw(render::Canvas& canvas, const render::Paint& paint) const override;
    Size naturalSize(const Constraint& constraint) const override;
    Sizing sizing() const override { return Sizing::content; }

private:
    void show(std::string_view text);
    const TextLayout& layoutFor(const Constraint& constraint) const;

    Services services_;
    TextStyle style_;
    std::string text_;
    std::optional<std::string> pattern_;
    std::map<std::string, std::string, std::less<>> variables_;
    mutable std::optional<TextLayout> layout_;
    mutable Constraint layoutConstraint_;
};

}  // namespace lair::ui
