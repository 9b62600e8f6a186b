#pragma once

#include <string_view>

#include "platform/ui/Widget.h"

namespace lair::ui {

/// Loads interface packages (`res/ui/<package>/<component>.xml`) on demand and builds their components.
class Packages {
public:
    void load(std::string_view package);
    /// Forgets the parsed package. Views made from it go on working.
    void unload(std::string_view package);
    /// Throws `Slip` for an unknown component or a broken file, with the file's name and line.
    WidgetRef create(std::string_view package, std::string_view component);
};

}  // namespace lair::ui
