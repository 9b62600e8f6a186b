#pragma once

#include <string>

namespace lair::host {

/// Shows the address in the system's browser. No shell takes part.
void openInBrowser(const std::string& url);

}  // namespace lair::host
