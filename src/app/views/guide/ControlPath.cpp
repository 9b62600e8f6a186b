/*
 * Walks the path one element at a time, with `at` as the place reached so far, and reports whether
 * a miss came at the last element or before it.
 */
#include "app/views/guide/ControlPath.h"

#include "app/common/Nodes.h"
#include "app/common/WndMgr.h"
#include "app/common/panleMgr.h"
#include "public/text/Text.h"

namespace lair {
namespace {

ui::Widget* componentOf(const View* view) {
    return view ? &view->rootLayout() : nullptr;
}

ui::Widget* childWithData(const ui::Widget& parent, const std::string& data) {
    // The data is tried as text first and then as a number, so "12" can match either kind of
    // custom data.
    if (ui::Widget* found = getChildById(parent, data)) return found;
    const auto number = integerField(data, 0);
    return number ? getChildById(parent, *number) : nullptr;
}

}  // namespace

PathEnd followControlPath(const Frame& app, std::string_view path, std::string_view positions) {
    const std::vector<std::string> elements = split(path, "|");
    ui::Widget* at = componentOf(app.g_WndMgr->getCurWnd());
    std::size_t positionsTaken = 0;
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        // Tested before each element, so a miss by the last one leaves a null control without this
        // mark. Even a path that begins with "root" needs a top window.
        if (!at) return {.lostOnTheWay = true};
        if (*element == "root") {
            at = &interfaceRoot(app);
        } else if (*element == "panleWnd") {
            at = componentOf(app.g_panleMgr->getPannelwd(app.g_panleMgr->panleID()));
        } else if (*element == "child") {
            // Only "child" uses up a position. With none left the value is 1, hence index 0.
            at = at->childAt(integerField(positions, positionsTaken++, '_').value_or(1) - 1);
        } else if (*element == "custom" && element + 1 != elements.end()) {
            // Takes two elements at once. A "custom" at the very end is looked up as an ordinary
            // name.
            at = childWithData(*at, *++element);
        } else {
            at = at->find(*element);
        }
    }
    return {.control = at};
}

}  // namespace lair
