#pragma once

#include "platform/ui/Blueprint.h"

/// The attributes that tie a widget to the controllers of the component that it is written in.
namespace lair::ui::pages {

/// Applies the setter of the page that shows; the last one also serves the pages after it.
Setter byPage(std::string controller, std::vector<Setter> setters);
/// A condition reads "c1:0,2 c2:1".
Setter visibility(std::string_view condition, bool visibleWhenMet);
/// "c4:2" turns to that page, "c4" to the next.
Setter switchOnClick(std::string_view destination);
Setter toggleOnClick(bool toggles);
/// Sets controllers of the widget itself: "c1:1 c2:0".
Setter turnTo(std::string_view destinations);

}  // namespace lair::ui::pages
