#pragma once

#include "platform/ui/ScrollBox.h"

namespace lair::ui {

/// Rows made from one template, which are the list's direct children. A virtual list (the default) keeps only the
/// rows in view, all of one size, and hands a row to the renderer again when it comes to show another index. A plain
/// list keeps every row, and each may have its own size.
class List : public ScrollBox {
public:
    /// Draws the entry at an index, counted from 0, on a row that may have shown another entry before.
    using Renderer = std::function<void(Int index, Widget& row)>;
    using RowFactory = std::function<WidgetRef()>;

    /// Sets the renderer and the count. The rows in view are drawn before this returns, in order.
    template <class Count>
    void show(Count count, Renderer renderer) {
        setRenderer(std::move(renderer));
        setCount(static_cast<Int>(count));
    }
    void setRenderer(Renderer renderer) { renderer_ = std::move(renderer); }
    Int count() const { return virtual_ ? count_ : std::ssize(children()); }
    /// Draws the rows in view at once, also when the count is the same. The scroll position is kept.
    void setCount(Int count);
    void refresh() { setCount(count()); }
    void clear() { setCount(0); }

    /// Null when the index has no row at the moment.
    Widget* row(Int index) const;
    /// Puts the entry at the start of the view, or as near to it as the list's end allows.
    void scrollTo(Int index);

    bool isVirtual() const { return virtual_; }
    /// A change empties the list.
    void setVirtual(bool isVirtual);
    /// Makes the list plain and adds a row, from the template or as given, without calling the renderer.
    Widget& addRow();
    Widget& addRow(const WidgetRef& row);
    void setRowFactory(RowFactory factory);

protected:
    Size naturalSize(const Constraint& constraint) const override;
    float contentLength() const override;
    void placeContent() override;

private:
    struct Grid;

    Grid grid(const Constraint& constraint) const;
    WidgetRef makeRow() const;
    std::vector<Int> coverEntries(Int first, Int end);
    void drawEntries(const std::vector<Int>& indices);

    RowFactory factory_;
    Renderer renderer_;
    /// A row that is never shown: it gives the size of them all.
    WidgetRef sample_;
    Int count_ = 0;
    bool virtual_ = true;
    bool stale_ = false;
};

}  // namespace lair::ui
