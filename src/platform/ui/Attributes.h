#pragma once

#include "platform/ui/Blueprint.h"
#include "platform/ui/Services.h"
#include "platform/ui/Theme.h"

namespace lair::ui {

/// Parses the attributes of one element into setters, in the order in which they must be applied. Throws `Slip` for an
/// unknown attribute or a bad value.
std::vector<NamedSetter> compileAttributes(std::vector<Attribute> attributes, const Theme& theme,
                                           const Services& services);

}  // namespace lair::ui
