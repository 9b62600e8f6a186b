/*
 * Hands out the view's component, and throws until attach has supplied one.
 */
#include "app/common/View.h"

#include "platform/core/Errors.h"

namespace lair {

ui::Widget& View::rootLayout() const {
    if (!rootLayout_) throw Slip("a view was used before its component was made");
    return *rootLayout_;
}

}  // namespace lair
