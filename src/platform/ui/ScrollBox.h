#pragma once

#include "platform/ui/Widget.h"

namespace lair::ui {

/// A row, column or grid seen through a window: it follows a drag, glides on after a flick, springs back from its
/// ends and turns with the wheel. A row scrolls sideways, the others up and down.
class ScrollBox : public Widget {
public:
    ScrollBox();

    bool horizontal() const { return flow().kind == Flow::Kind::row; }
    /// How far the content has moved, from 0 to `maxScroll`.
    float scroll() const { return scroll_; }
    float maxScroll() const { return maxScroll_; }
    void setScroll(float scroll);
    /// Scrolls no further than needed to show a widget that lies inside.
    void reveal(const Widget& inside);

    /// A box that is not scrollable neither clips its content nor catches presses.
    bool scrollable() const { return scrollable_; }
    void setScrollable(bool scrollable);
    bool catchesPresses() const override { return scrollable_ || Widget::catchesPresses(); }

    /// Moves the content with the finger, by the distance since the last call.
    void drag(float distance);
    void release();
    /// Ends a glide, and tells whether it was quick enough for the press to mean "stop" and nothing else.
    bool halt();

protected:
    void arrange() override;
    Sizing sizing() const override { return scrollable_ ? Sizing::greedy : Sizing::content; }

    /// The length of the content along the scrolling axis, padding included.
    virtual float contentLength() const;
    /// Places the content for the present scroll position.
    virtual void placeContent();
    float viewLength() const { return horizontal() ? size().width : size().height; }

private:
    void moveTo(float scroll);
    float overshoot() const;
    void startMoving();
    void advance(double seconds);

    float scroll_ = 0;
    float maxScroll_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool dragging_ = false;
    bool scrollable_ = true;
    Lifetime motion_;
};

}  // namespace lair::ui
