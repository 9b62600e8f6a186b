#include "platform/core/Errors.h"

#include <cstdio>

namespace lair {

void ErrorTrap::report(const std::string& text) {
    if (handler_) return handler_(text);
    std::fprintf(stderr, "%s\n", text.c_str());
}

void ErrorTrap::reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown error");
    }
}

}  // namespace lair
