#pragma once

#include <memory>
#include "platform/ui/Widget.h"

namespace lair {

/// Refers to a widget that may be destroyed at any time, without keeping it alive.
class WidgetHandle {
public:
    WidgetHandle() = default;
    explicit WidgetHandle(ui::Widget& widget)
        : widget_(std::static_pointer_cast<ui::Widget>(widget.shared_from_this())) {}

    /// Null once the widget is gone.
    ui::Widget* get() const { return widget_.lock().get(); }

private:
    std::weak_ptr<ui::Widget> widget_;
};

}  // namespace lair
