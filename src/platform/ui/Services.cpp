/*
 * Looks pictures up by address for widgets, and puts the address of a missing one in the error
 * report.
 */
#include "platform/ui/Services.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"

namespace lair::ui {

render::PictureRef Services::picture(std::string_view url) const {
    if (url.empty()) return nullptr;
    auto found = resources.picture(url);
    if (!found) errors.report(fmt::format("there is no picture \"{}\"", url));
    return found;
}

}  // namespace lair::ui
