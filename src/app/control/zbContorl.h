#pragma once

#include "app/control/Rules.h"
#include "platform/core/Int.h"

namespace lair {

namespace ui {
class Widget;
}

/// Draws a worn piece of equipment into its slot on the role sheet.
class zbContorl {
public:
    explicit zbContorl(const Rules& context) : app(context) {}

    /// An unknown id leaves the slot as it is.
    void setZbItem1(Int equipmentId, const ui::Widget& slot) const;

private:
    const Rules& app;
};

}  // namespace lair
