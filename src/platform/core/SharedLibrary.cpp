/*
 * Opens a library with dlopen and looks functions up by name, turning either failure into an
 * exception.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace lair {

// RTLD_NOW makes unresolved functions fail here, not at a later call.
SharedLibrary::SharedLibrary(std::string name)
    : name_(std::move(name)), handle_(dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error(fmt::format("Cannot open {}: {}", name_, dlerror()));
}

void* SharedLibrary::address(const char* name) const {
    void* const found = dlsym(handle_, name);
    if (!found) throw std::runtime_error(fmt::format("{} has no function {}", name_, name));
    return found;
}

}  // namespace lair
